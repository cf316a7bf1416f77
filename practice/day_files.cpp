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
const std::array<QByteArray, 8>& ExtensionsInEveryCase() {
  static const std::array<QByteArray, 8> extensions = [] {
    std::array<QByteArray, 8> all;
    for (int capitals = 0; capitals < 8; ++capitals) {
      all[capitals] = QByteArray(Extension.data(), Extension.size());
      for (int letter = 0; letter < 3; ++letter)
        if (capitals & (1 << letter))
          all[capitals][1 + letter] = char(all[capitals][1 + letter] - 32);
    }
    std::sort(all.begin() + 1, all.end());
    return all;
  }();
  return extensions;
}

// The name of a day's own file, "20261215.kyd", as the bytes the system calls take and a NUL
// after them, made without QString's work: a year of the calendar asks it of every day. Its
// extension may be given in another letter case.
class FileNameBytes {
 public:
  explicit FileNameBytes(QDate date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999) {  // beyond the calendar's years: as QDate writes them
      const QByteArray key = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
      size_ = std::min(key.size(), qsizetype(bytes_.size()) - Extension.size() - 1);
      std::copy_n(key.constData(), size_, bytes_.data());
    } else {
      for (int i = 3; i >= 0; --i, year /= 10) bytes_[size_t(i)] = char('0' + year % 10);
      bytes_[4] = char('0' + month / 10);
      bytes_[5] = char('0' + month % 10);
      bytes_[6] = char('0' + day / 10);
      bytes_[7] = char('0' + day % 10);
      size_ = KeyLength;
    }
    keySize_ = size_;
    SetExtension(QByteArrayView(Extension.data(), Extension.size()));
  }

  void SetExtension(QByteArrayView extension) {
    std::copy_n(extension.data(), extension.size(), bytes_.data() + keySize_);
    size_ = keySize_ + extension.size();
    bytes_[size_t(size_)] = '\0';
  }

  QByteArrayView name() const { return {bytes_.data(), size_}; }
  QByteArrayView key() const { return {bytes_.data(), keySize_}; }
  const char* terminated() const { return bytes_.data(); }

 private:
  std::array<char, 24> bytes_{};
  qsizetype keySize_ = 0;
  qsizetype size_ = 0;
};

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

// Byte order of names, for looking up a name in a listing.
bool Before(QByteArrayView a, QByteArrayView b) { return a.compare(b) < 0; }

}  // namespace

QString DayKey(QDate date) { return QString::fromLatin1(FileNameBytes(date).key()); }

QString DayFilePath(const QString& dataFolder, QDate date) {
  return dataFolder + QLatin1StringView(FileNameBytes(date).name());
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

bool DayFileFinder::MayExist(QByteArrayView name) const {
  return folder_ >= 0 && (!listedNames_ || std::binary_search(listedNames_->begin(),
                                                              listedNames_->end(), name, Before));
}

bool DayFileFinder::ListingHoldsKey(QByteArrayView key) const {
  // The names of a key, sorted, come first among the names from the key on.
  const auto first = std::lower_bound(listedNames_->begin(), listedNames_->end(), key, Before);
  return first != listedNames_->end() && first->startsWith(key);
}

bool DayFileFinder::Exists(const char* name) const {
  struct stat info {};
  return MayExist(name) && ::fstatat(folder_, name, &info, 0) == 0;
}

void DayFileFinder::CountMiss() const {
  if (folder_ < 0 || listedNames_) return;
  if (ownNamesMissed_++ == 0) missesBeforeListing_ = MissesBeforeListing(folder_);
  if (ownNamesMissed_ == missesBeforeListing_) listedNames_ = ListDayFileNames(dataFolder_);
}

std::optional<QString> DayFileFinder::Find(QDate date) const {
  if (Exists(FileNameBytes(date).terminated())) return DayFilePath(dataFolder_, date);
  return FindInOtherCase(date);
}

std::optional<QString> DayFileFinder::FindInOtherCase(QDate date) const {
  CountMiss();
  FileNameBytes name(date);
  if (listedNames_ && !ListingHoldsKey(name.key())) return std::nullopt;
  for (const QByteArray& extension : std::span(ExtensionsInEveryCase()).subspan(1)) {
    name.SetExtension(extension);
    if (Exists(name.terminated())) return dataFolder_ + QLatin1StringView(name.name());
  }
  return std::nullopt;
}

std::optional<DayFileRead> DayFileFinder::Read(QDate date) const {
  const FileNameBytes ownName(date);
  // Once the folder is listed, a name it did not hold is not opened.
  if (folder_ < 0 || MayExist(ownName.name())) {
    const QString ownPath = dataFolder_ + QLatin1StringView(ownName.name());
    try {
      FileStamp stamp;
      std::optional<QByteArray> bytes =
          folder_ >= 0 ? ReadFileBytesIfAny(folder_, ownName.terminated(), ownPath, &stamp)
                       : ReadFileBytesIfAny(ownPath, &stamp);
      if (bytes) return DayFileRead{ownPath, std::move(*bytes), stamp};
    } catch (const FileError&) {
      if (Exists(ownName.terminated())) throw;  // there, but unreadable
    }
  }
  const std::optional<QString> path = FindInOtherCase(date);
  if (!path) return std::nullopt;
  DayFileRead read{*path, {}, {}};
  read.bytes = ReadFileBytes(*path, &read.stamp);
  return read;
}

std::optional<FileStamp> DayFileFinder::StampOf(const QByteArray& name) const {
  if (folder_ < 0) return StampOfFile(dataFolder_ + QString::fromUtf8(name));
  return StampOfFile(folder_, name.constData());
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

std::optional<ConflictCopy> ConflictCopyOf(const FolderEntry& entry) {
  // A name of no more bytes than a day file's is no copy's: most entries are day files.
  if (entry.bytes().size() <= KeyLength + Extension.size()) return std::nullopt;
  const QDate date = DateOfConflictCopyName(entry.name());
  if (!date.isValid() || entry.isFolder()) return std::nullopt;
  return ConflictCopy{date, entry.name().toString()};
}

void SortConflictCopies(std::vector<ConflictCopy>& copies) {
  std::sort(copies.begin(), copies.end(), [](const ConflictCopy& a, const ConflictCopy& b) {
    return std::tie(a.date, a.name) < std::tie(b.date, b.name);
  });
}

std::vector<ConflictCopy> ListConflictCopies(const QString& dataFolder) {
  std::vector<ConflictCopy> copies;
  VisitFolder(dataFolder, [&copies](const FolderEntry& entry) {
    if (std::optional<ConflictCopy> copy = ConflictCopyOf(entry)) copies.push_back(*copy);
  });
  SortConflictCopies(copies);
  return copies;
}
