/*
 * Keeps the open day's unsettled edits in a compact JSON file, one for each data folder, from
 * which they can be read back. A change reported by the OpenDay starts a timer, whose timeout
 * writes the record, the comment and the file's bytes as last known on disk; a settled change
 * stops the timer and deletes what was written. Reading goes the other way and accepts a journal
 * only if its format, folder, date and array sizes all fit. Writer and readers meet only through
 * the path, which is derived from the folder, so both must derive it alike.
 */
#include "practice/day_journal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/open_day.h"

namespace {

const QString Format = QStringLiteral("kazenoki day journal 1");

// What tells data folders apart: the same folder reached through a link is the same folder.
QString FolderKey(const QString& dataFolder) {
  const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist; the path as given then serves as
  // the key.
  return canonical.isEmpty() ? dataFolder : canonical;
}

template <typename Array>
QJsonArray ToJson(const Array& values) {
  QJsonArray json;
  for (const auto value : values) json.append(value);
  return json;
}

// Fills values from json; false when it does not hold exactly as many.
template <typename Array>
bool FromJson(const QJsonValue& json, Array& values) {
  // A missing value or one of another type gives an empty array, which the size check then turns
  // away.
  const QJsonArray array = json.toArray();
  if (array.size() != qsizetype(values.size())) return false;
  for (qsizetype i = 0; i < array.size(); ++i) {
    if constexpr (std::is_same_v<typename Array::value_type, bool>) {
      if (!array[i].isBool()) return false;
      values[size_t(i)] = array[i].toBool();
    } else {
      if (!array[i].isDouble()) return false;
      // toInt gives 0 for a number that is not whole, so 2.5 is read as 0 rather than refused.
      values[size_t(i)] = array[i].toInt();
    }
  }
  return true;
}

QByteArray JournalBytes(const QString& dataFolder, const DayRecord& record,
                        const QStringList& comment, const std::optional<QByteArray>& base) {
  QJsonObject json{{QStringLiteral("format"), Format},
                   {QStringLiteral("dataFolder"), FolderKey(dataFolder)},
                   {QStringLiteral("date"), record.CurrentDate.toString(Qt::ISODate)},
                   {QStringLiteral("hit"), ToJson(record.Hit)},
                   {QStringLiteral("x"), ToJson(record.HittingX)},
                   {QStringLiteral("y"), ToJson(record.HittingY)},
                   {QStringLiteral("shown"), ToJson(record.HittingShow)},
                   {QStringLiteral("comment"), QJsonArray::fromStringList(comment)}};
  // Base64, because a JSON string holds text and the file's bytes may be in another encoding. The
  // key is left out when there was no file, which keeps that case apart from an empty file, stored
  // as "".
  if (base) json.insert(QStringLiteral("base"), QString::fromLatin1(base->toBase64()));
  return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<JournaledDay> ParseJournal(const QByteArray& bytes, const QString& dataFolder) {
  // Malformed JSON gives an empty object, which fails the format check below.
  const QJsonObject json = QJsonDocument::fromJson(bytes).object();
  if (json.value(QStringLiteral("format")).toString() != Format ||
      json.value(QStringLiteral("dataFolder")).toString() != FolderKey(dataFolder))
    return std::nullopt;
  // The day gets the folder as the caller spells it, not the canonical path stored in the journal.
  JournaledDay day{dataFolder, {}, {}, {}, {}};
  day.record.CurrentDate =
      QDate::fromString(json.value(QStringLiteral("date")).toString(), Qt::ISODate);
  if (!day.record.CurrentDate.isValid() ||
      !FromJson(json.value(QStringLiteral("hit")), day.record.Hit) ||
      !FromJson(json.value(QStringLiteral("x")), day.record.HittingX) ||
      !FromJson(json.value(QStringLiteral("y")), day.record.HittingY) ||
      !FromJson(json.value(QStringLiteral("shown")), day.record.HittingShow))
    return std::nullopt;
  for (const QJsonValue line : json.value(QStringLiteral("comment")).toArray())
    day.comment.append(line.toString());
  if (const QJsonValue base = json.value(QStringLiteral("base")); base.isString())
    day.base = QByteArray::fromBase64(base.toString().toLatin1());
  return day;
}

}  // namespace

QString DayJournalPath(const QString& dataFolder) {
  // The hash makes a name of fixed length without slashes from any path. Its first 16 hex digits
  // are 64 of the 256 bits, so ParseJournal also compares the folder itself.
  const QByteArray hash =
      QCryptographicHash::hash(QFile::encodeName(FolderKey(dataFolder)), QCryptographicHash::Sha256)
          .toHex();
  return RescueFolder() + QStringLiteral("journal-%1.json").arg(QString::fromLatin1(hash.left(16)));
}

std::optional<JournaledDay> ReadDayJournal(const QString& dataFolder) {
  const QString path = DayJournalPath(dataFolder);
  if (!QFileInfo::exists(path)) return std::nullopt;
  try {
    std::optional<JournaledDay> day = ParseJournal(ReadFileBytes(path), dataFolder);
    if (day) day->written = QFileInfo(path).lastModified();
    return day;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

bool RemoveDayJournal(const QString& dataFolder) {
  const QString path = DayJournalPath(dataFolder);
  // True also when there was no journal to begin with: what counts is that none is left.
  return QFile::remove(path) || !QFileInfo::exists(path);
}

DayJournal::DayJournal(OpenDay& day, std::function<QStringList()> commentLines)
    : day_(day), commentLines_(std::move(commentLines)) {
  timer_.setSingleShot(true);
  timer_.setInterval(Delay);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Write(); });
  day_.SetChangeListener([this](OpenDay::Change change) {
    if (change == OpenDay::Change::Settled)
      Remove();
    else if (!timer_.isActive())
      // Not restarted by later edits: steady typing is journaled too.
      timer_.start();
  });
}

// The listener holds this object, so it must go first; day_ must therefore outlive the journal. A
// journal already written stays on disk.
DayJournal::~DayJournal() { day_.SetChangeListener({}); }

void DayJournal::Write() {
  const QString path = DayJournalPath(day_.dataFolder());
  std::optional<QByteArray> base;
  if (day_.onDisk()) base = day_.onDisk()->bytes;
  try {
    QDir().mkpath(RescueFolder());
    WriteFileAtomically(path,
                        JournalBytes(day_.dataFolder(), day_.record(), commentLines_(), base));
    written_ = true;
    failing_ = false;
  } catch (const FileError& error) {
    // Reports only the first of a run of failures; a successful write resets the flag, so a later
    // failure is reported again.
    if (!std::exchange(failing_, true))
      std::fprintf(stderr, "カゼノキ: %s\n", qPrintable(error.message()));
  }
}

void DayJournal::Remove() {
  // Stopped first, or a pending timeout would write the journal anew after the day has settled.
  timer_.stop();
  // Deletes only what this object wrote; a journal left from an earlier run is not touched here.
  if (std::exchange(written_, false)) RemoveDayJournal(day_.dataFolder());
}
