#include "practice/kept_day_results.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <charconv>
#include <cstdio>
#include <optional>

#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/read_stamp.h"

// The kept file, in UTF-8 text:
//   kazenoki kept day results 2
//   folder /home/taro/.local/share/kazenoki/data/
//   span 2026-01-05 2027-01-04
//   stamp SIZE MODIFIED SETTLED                     (the folder's, taken before the read)
//   20260105.kyd SIZE MODIFIED SETTLED ARROWS HITS FAULTS COMMENTED    (each day's file)
//   end
// by date; SETTLED and COMMENTED are 0 or 1. A file cut short lacks its "end" and is not used.

namespace {

constexpr QByteArrayView Heading = "kazenoki kept day results 2";
constexpr QByteArrayView End = "end";

struct Stamped {
  FileStamp stamp;
  bool settled = false;
};

// A day's results, with its file's name in the data folder and whether its stamp was settled
// when it was read.
struct KeptDay {
  DayResults day;
  QByteArray name;
  bool settled = false;
};

struct Kept {
  QDate first;
  QDate last;
  Stamped folder;
  std::vector<KeptDay> days;  // by date
};

// A date of the span, as "2026-01-05".
QByteArray SpanText(QDate date) { return date.toString(Qt::ISODate).toLatin1(); }
QDate SpanDate(QByteArrayView text) {
  return QDate::fromString(QLatin1StringView(text), Qt::ISODate);
}

// The blank-separated fields of one line of the kept file, read in order.
class Fields {
 public:
  explicit Fields(QByteArrayView line) : rest_(line) {}

  bool Word(QByteArrayView& word) {
    if (rest_.isEmpty()) return false;
    const qsizetype blank = rest_.indexOf(' ');
    word = blank < 0 ? rest_ : rest_.first(blank);
    rest_ = blank < 0 ? QByteArrayView() : rest_.sliced(blank + 1);
    return !word.isEmpty();
  }
  template <typename Number>
  bool Read(Number& number) {
    QByteArrayView word;
    if (!Word(word)) return false;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end();
  }
  bool Flag(bool& flag) {
    int number = -1;
    if (!Read(number) || (number != 0 && number != 1)) return false;
    flag = number == 1;
    return true;
  }
  bool Stamp(Stamped& stamped) {
    return Read(stamped.stamp.size) && Read(stamped.stamp.modified) && Flag(stamped.settled);
  }
  bool AtEnd() const { return rest_.isEmpty(); }

 private:
  QByteArrayView rest_;
};

// One day: "NAME SIZE MODIFIED SETTLED ARROWS HITS FAULTS COMMENTED".
std::optional<KeptDay> ParseDay(QByteArrayView line, const QString& dataFolder) {
  Fields fields(line);
  QByteArrayView name;
  Stamped file;
  KeptDay kept;
  HitTally& results = kept.day.results;
  if (!fields.Word(name) || !fields.Stamp(file) || !fields.Read(results.arrows) ||
      !fields.Read(results.hits) || !fields.Read(results.faults) ||
      !fields.Flag(kept.day.commented) || !fields.AtEnd())
    return std::nullopt;
  kept.day.date = DateOfDayFileName(QString::fromLatin1(name));
  if (!kept.day.date.isValid()) return std::nullopt;  // no day file's name
  kept.name = name.toByteArray();
  kept.day.path = dataFolder + QLatin1StringView(name);
  kept.day.stamp = file.stamp;
  kept.settled = file.settled;
  return kept;
}

std::optional<Kept> Parse(QByteArrayView bytes, const QString& dataFolder) {
  std::vector<QByteArrayView> lines;
  while (!bytes.isEmpty()) {
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0) return std::nullopt;  // cut short
    lines.push_back(bytes.first(end));
    bytes = bytes.sliced(end + 1);
  }
  if (lines.size() < 5 || lines[0] != Heading || lines.back() != End ||
      lines[1] != "folder " + dataFolder.toUtf8())
    return std::nullopt;
  Kept kept;
  Fields span(lines[2]);
  Fields folder(lines[3]);
  QByteArrayView word;
  QByteArrayView first;
  QByteArrayView last;
  if (!span.Word(word) || word != "span" || !span.Word(first) || !span.Word(last) ||
      !span.AtEnd() || !folder.Word(word) || word != "stamp" || !folder.Stamp(kept.folder) ||
      !folder.AtEnd())
    return std::nullopt;
  kept.first = SpanDate(first);
  kept.last = SpanDate(last);
  if (!kept.first.isValid() || !kept.last.isValid()) return std::nullopt;
  for (size_t line = 4; line + 1 < lines.size(); ++line) {
    std::optional<KeptDay> day = ParseDay(lines[line], dataFolder);
    if (!day || (!kept.days.empty() && day->day.date <= kept.days.back().day.date))
      return std::nullopt;
    kept.days.push_back(std::move(*day));
  }
  return kept;
}

// Appends the fields of a line, each after a blank but the first.
class Line {
 public:
  explicit Line(QByteArray& text) : text_(text) {}
  ~Line() { text_ += '\n'; }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  Line& operator<<(QByteArrayView word) {
    if (!first_) text_ += ' ';
    first_ = false;
    text_ += word;
    return *this;
  }
  Line& operator<<(qint64 number) {
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    return *this << QByteArrayView(digits, end - digits);
  }
  Line& operator<<(const Stamped& stamped) {
    return *this << stamped.stamp.size << stamped.stamp.modified << qint64(stamped.settled);
  }

 private:
  QByteArray& text_;
  bool first_ = true;
};

QByteArray Compose(const QString& dataFolder, QDate first, QDate last, const Stamped& folder,
                   const std::vector<KeptDay>& days) {
  QByteArray text;
  text.reserve(qsizetype(days.size() + 5) * 64);
  Line(text) << Heading;
  Line(text) << "folder" << dataFolder.toUtf8();
  Line(text) << "span" << SpanText(first) << SpanText(last);
  Line(text) << "stamp" << folder;
  for (const KeptDay& kept : days) {
    const HitTally& results = kept.day.results;
    Line(text) << kept.name << Stamped{kept.day.stamp, kept.settled} << qint64(results.arrows)
               << qint64(results.hits) << qint64(results.faults) << qint64(kept.day.commented);
  }
  Line(text) << End;
  return text;
}

// Written whole under another name, then renamed over the old: without waiting for the disk,
// since a kept file lost costs nothing but time.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  const QString written = path + QStringLiteral(".new");
  QFile file(written);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    return;
  file.close();
  if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
    QFile::remove(written);
}

}  // namespace

KeptDayResults::KeptDayResults(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

QString KeptDayResults::KeptPath(const QString& dataFolder) {
  const QByteArray hash =
      QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/kazenoki/results-%1.txt").arg(QString::fromLatin1(hash));
}

std::vector<DayResults> KeptDayResults::Read(QDate first, QDate last) const {
  // The folder's stamp before any file is read: a name that comes during the read changes it.
  const std::optional<ReadStamp> folderNow = ReadStamp::Of(dataFolder_);
  const QString path = KeptPath(dataFolder_);
  std::optional<QByteArray> keptBytes;
  try {
    keptBytes = ReadFileBytesIfAny(path);
  } catch (const FileError&) {
    // read from the day files
  }
  const std::optional<Kept> kept = keptBytes ? Parse(*keptBytes, dataFolder_) : std::nullopt;
  const bool noNameCame =
      kept && folderNow && kept->folder.settled && kept->folder.stamp == folderNow->stamp();

  const DayFileFinder files(dataFolder_);
  std::vector<KeptDay> days;
  // Whether every day is as kept, over the same days: then nothing is written.
  bool asKept = kept && noNameCame && kept->first == first && kept->last == last;
  auto next = kept ? kept->days.begin() : std::vector<KeptDay>::const_iterator();
  for (QDate date = first; date <= last; date = date.addDays(1)) {
    const KeptDay* keptDay = nullptr;
    if (kept && date >= kept->first && date <= kept->last) {
      while (next != kept->days.end() && next->day.date < date) ++next;
      const bool found = next != kept->days.end() && next->day.date == date;
      if (!found && noNameCame) continue;  // no file then, none now
      if (found) keptDay = &*next;
    }
    if (keptDay != nullptr && keptDay->settled &&
        // A file of the day's own name may have come beside one named otherwise.
        (noNameCame || keptDay->day.path == DayFilePath(dataFolder_, date)) &&
        files.StampOf(keptDay->name) == keptDay->day.stamp) {
      days.push_back(*keptDay);
      continue;
    }
    asKept = false;
    if (std::optional<DayResults> day = ReadResultsOfDay(files, date)) {
      const bool settled = ReadStamp(day->stamp).settled();
      QByteArray name = day->path.sliced(dataFolder_.size()).toUtf8();
      days.push_back({std::move(*day), std::move(name), settled});
    }
  }

  if (folderNow && !asKept) {
    const QByteArray keep =
        Compose(dataFolder_, first, last, {folderNow->stamp(), folderNow->settled()}, days);
    if (keep != keptBytes) Write(path, keep);
  }
  std::vector<DayResults> results;
  results.reserve(days.size());
  for (KeptDay& kept : days) results.push_back(std::move(kept.day));
  return results;
}
