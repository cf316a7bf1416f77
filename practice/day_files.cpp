#include "practice/day_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/folder_listing.h"

namespace {

// The day's own extension; a day file's name has it in any letter case.
const QLatin1String Extension(".kyd");
constexpr qsizetype KeyLength = 8;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int Number(QStringView digits) {
  int number = 0;
  for (const QChar c : digits) number = number * 10 + (c.unicode() - u'0');
  return number;
}

// The extension in every letter case: the day's own first, then the others in ascending
// order of their bytes, in which capitals come before small letters.
const std::array<QString, 8>& ExtensionsInEveryCase() {
  static const std::array<QString, 8> extensions = [] {
    std::array<QString, 8> all;
    for (int capitals = 0; capitals < 8; ++capitals) {
      all[capitals] = Extension;
      for (int letter = 0; letter < 3; ++letter)
        if (capitals & (1 << letter))
          all[capitals][1 + letter] = all[capitals][1 + letter].toUpper();
    }
    std::sort(all.begin() + 1, all.end());
    return all;
  }();
  return extensions;
}

bool IsOwnName(const DayFileName& file) { return file.name.endsWith(Extension); }

// How many days without a file of their own name make listing the folder cheaper than
// looking up seven other spellings for each: a look-up for nothing costs about as much as
// listing ten entries, and an entry of a day file's name takes about 20 bytes of the size
// that the system gives for a folder.
int MissesBeforeListing(int folder) {
  struct stat info {};
  if (::fstat(folder, &info) != 0) return std::numeric_limits<int>::max();
  return int(std::min<off_t>(1 + info.st_size / (20 * 10 * 7), std::numeric_limits<int>::max()));
}

// The names in folder of a day key and the extension in any letter case, sorted; nullopt
// when the folder cannot be listed.
std::optional<std::vector<QByteArray>> ListDayFileNames(const QString& folder) {
  std::vector<QByteArray> names;
  const QString error = VisitFolder(folder, [&names](const FolderEntry& entry) {
    if (IsDayFileName(entry.name())) names.push_back(entry.name().toLatin1());
  });
  if (!error.isEmpty()) return std::nullopt;
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

QString DayKey(QDate date) {
  // Digit by digit for the four-digit years that the calendar offers: QDate::toString reads
  // its format anew on each call, and the calendar names a month of days at a time.
  if (date.year() < 1000 || date.year() > 9999) return date.toString(QStringLiteral("yyyyMMdd"));
  char key[KeyLength];
  for (int i = 3, year = date.year(); i >= 0; --i, year /= 10) key[i] = char('0' + year % 10);
  key[4] = char('0' + date.month() / 10);
  key[5] = char('0' + date.month() % 10);
  key[6] = char('0' + date.day() / 10);
  key[7] = char('0' + date.day() % 10);
  return QString::fromLatin1(key, sizeof key);
}

QString DayFilePath(const QString& dataFolder, QDate date) {
  return dataFolder + DayKey(date) + Extension;
}

bool IsDayFileName(QStringView name) {
  return name.size() == KeyLength + Extension.size() &&
         std::all_of(name.begin(), name.begin() + KeyLength, IsDigit) &&
         name.sliced(KeyLength).compare(Extension, Qt::CaseInsensitive) == 0;
}

QDate DateOfDayFileName(QStringView name) {
  if (!IsDayFileName(name)) return {};
  return QDate(Number(name.first(4)), Number(name.sliced(4, 2)), Number(name.sliced(6, 2)));
}

DayFileListing ListDayFiles(const QString& dataFolder) {
  DayFileListing listing;
  listing.error = VisitFolder(dataFolder, [&listing](const FolderEntry& entry) {
    if (!IsDayFileName(entry.name())) return;
    const QDate date = DateOfDayFileName(entry.name());
    if (date.isValid())
      listing.files.push_back({date, entry.name().toString()});
    else
      listing.undated.append(entry.name().toString());
  });
  if (!listing.error.isEmpty()) {
    listing.files.clear();
    listing.undated.clear();
  }
  std::sort(listing.files.begin(), listing.files.end(),
            [](const DayFileName& a, const DayFileName& b) {
              if (a.date != b.date) return a.date < b.date;
              if (IsOwnName(a) != IsOwnName(b)) return IsOwnName(a);
              return a.name < b.name;
            });
  listing.undated.sort();
  return listing;
}

DayFileFinder::DayFileFinder(QString dataFolder)
    : dataFolder_(std::move(dataFolder)),
      folder_(
          ::open(QFile::encodeName(dataFolder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

DayFileFinder::~DayFileFinder() {
  if (folder_ >= 0) ::close(folder_);
}

bool DayFileFinder::MayExist(const QByteArray& name) const {
  return folder_ >= 0 &&
         (!listedNames_ || std::binary_search(listedNames_->begin(), listedNames_->end(), name));
}

bool DayFileFinder::ListingHoldsKey(const QByteArray& key) const {
  // The names of a key, sorted, come first among the names from the key on.
  const auto first = std::lower_bound(listedNames_->begin(), listedNames_->end(), key);
  return first != listedNames_->end() && first->startsWith(key);
}

bool DayFileFinder::Exists(const QByteArray& name) const {
  struct stat info {};
  return MayExist(name) && ::fstatat(folder_, name.constData(), &info, 0) == 0;
}

void DayFileFinder::CountMiss() const {
  if (folder_ < 0 || listedNames_) return;
  if (ownNamesMissed_++ == 0) missesBeforeListing_ = MissesBeforeListing(folder_);
  if (ownNamesMissed_ == missesBeforeListing_) listedNames_ = ListDayFileNames(dataFolder_);
}

std::optional<QString> DayFileFinder::Find(QDate date) const {
  if (Exists((DayKey(date) + Extension).toLatin1())) return DayFilePath(dataFolder_, date);
  return FindInOtherCase(date);
}

std::optional<QString> DayFileFinder::FindInOtherCase(QDate date) const {
  CountMiss();
  const QString key = DayKey(date);
  if (listedNames_ && !ListingHoldsKey(key.toLatin1())) return std::nullopt;
  for (const QString& extension : std::span(ExtensionsInEveryCase()).subspan(1)) {
    const QString name = key + extension;
    if (Exists(name.toLatin1())) return dataFolder_ + name;
  }
  return std::nullopt;
}

std::optional<DayFileRead> DayFileFinder::Read(QDate date) const {
  const QByteArray ownName = (DayKey(date) + Extension).toLatin1();
  // Once the folder is listed, a name it did not hold is not opened.
  if (folder_ < 0 || MayExist(ownName)) {
    const QString ownPath = DayFilePath(dataFolder_, date);
    try {
      FileStamp stamp;
      if (std::optional<QByteArray> bytes = ReadFileBytesIfAny(ownPath, &stamp))
        return DayFileRead{ownPath, std::move(*bytes), stamp};
    } catch (const FileError&) {
      if (Exists(ownName)) throw;  // there, but unreadable
    }
  }
  const std::optional<QString> path = FindInOtherCase(date);
  if (!path) return std::nullopt;
  DayFileRead read{*path, {}, {}};
  read.bytes = ReadFileBytes(*path, &read.stamp);
  return read;
}

std::optional<QString> FindDayFile(const QString& dataFolder, QDate date) {
  return DayFileFinder(dataFolder).Find(date);
}

QDate DateOfConflictCopyName(QStringView name) {
  // The cheap look first: a large folder's listing asks it of every name.
  if (name.size() <= KeyLength + Extension.size() ||
      !std::all_of(name.begin(), name.begin() + KeyLength, IsDigit) ||
      !name.endsWith(Extension, Qt::CaseInsensitive))
    return {};
  static const QRegularExpression copy(
      QStringLiteral("^\\d{8}(\\.sync-conflict-\\d{8}-\\d{6}-[a-z0-9]{7}"
                     "| \\(conflicted copy \\d{4}-\\d\\d-\\d\\d \\d{6}\\)"
                     "| \\(.+ conflicted copy \\d{4}-\\d\\d-\\d\\d\\))\\.kyd$"),
      QRegularExpression::CaseInsensitiveOption);
  if (!copy.match(name.toString()).hasMatch()) return {};
  return DateOfDayFileName(name.first(KeyLength).toString() + Extension);
}

std::vector<ConflictCopy> ListConflictCopies(const QString& dataFolder) {
  std::vector<ConflictCopy> copies;
  VisitFolder(dataFolder, [&copies](const FolderEntry& entry) {
    const QDate date = DateOfConflictCopyName(entry.name());
    if (date.isValid() && !entry.isFolder()) copies.push_back({date, entry.name().toString()});
  });
  std::sort(copies.begin(), copies.end(), [](const ConflictCopy& a, const ConflictCopy& b) {
    return std::tie(a.date, a.name) < std::tie(b.date, b.name);
  });
  return copies;
}
