#include "practice/practice_history.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"

namespace {

// Reads a day file; nullopt when it cannot be read.
std::optional<RecordedDay> ReadDay(const QString& path, QDate date, FileStamp& stamp) {
  try {
    const QByteArray bytes = ReadFileBytes(path, &stamp);
    DayRecord record;
    QStringList comment = ReadDayFile(bytes, record);
    return RecordedDay(date, record, std::move(comment));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

PracticeHistory::PracticeHistory(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

void PracticeHistory::Refresh() {
  DayFileListing listing = ListDayFiles(dataFolder_);
  filled_ = true;
  folderError_ = listing.error;
  if (!listing.error.isEmpty()) return;

  std::vector<RecordedDay> days;
  days.reserve(listing.files.size());
  std::map<QDate, Source> sources;
  int skipped = 0;
  // Both the listing and the days known so far are in date order: an unchanged day is
  // taken over from where this cursor stands.
  auto previous = days_.begin();
  for (const DayFileName& file : listing.files) {
    const QDate date = file.date;
    if (sources.contains(date)) continue;  // a file before this one has the day
    const QString path = dataFolder_ + file.name;
    const auto known = sources_.find(date);
    if (known != sources_.end() && known->second.name == file.name &&
        StampOfFile(path) == known->second.stamp) {
      while (previous->date() < date) ++previous;
      days.push_back(std::move(*previous++));
      sources.insert(*known);
      continue;
    }
    FileStamp stamp;
    if (std::optional<RecordedDay> day = ReadDay(path, date, stamp)) {
      days.push_back(std::move(*day));
      sources.insert({date, {file.name, stamp}});
    } else {
      ++skipped;
    }
  }
  days_ = std::move(days);
  sources_ = std::move(sources);
  skippedFiles_ = skipped;
}

void PracticeHistory::DayWritten(QDate date, const DayRecord& record, const QStringList& comment) {
  if (!filled_) return;
  const QString name = DayKey(date) + QStringLiteral(".kyd");
  // The stamp as written, so that the next Refresh() does not read the file again; a file
  // that cannot be looked at is read again then.
  sources_[date] = {name, StampOfFile(dataFolder_ + name).value_or(FileStamp{})};
  RecordedDay day(date, record, comment);
  const auto at = days_.begin() + (LowerBound(date) - days_.cbegin());
  if (at != days_.end() && at->date() == date)
    *at = std::move(day);
  else
    days_.insert(at, std::move(day));
}

void PracticeHistory::DayErased(QDate date) {
  if (!filled_) return;
  sources_.erase(date);
  const auto at = LowerBound(date);
  if (at != days_.end() && at->date() == date) days_.erase(at);
}

std::span<const RecordedDay> PracticeHistory::Days(QDate first, QDate last) const {
  if (!first.isValid() || !last.isValid() || last < first) return {};
  const auto begin = LowerBound(first);
  const auto end = LowerBound(last.addDays(1));
  return {begin, end};
}

const RecordedDay* PracticeHistory::Day(QDate date) const {
  const auto at = LowerBound(date);
  return at != days_.end() && at->date() == date ? &*at : nullptr;
}

std::vector<RecordedDay>::const_iterator PracticeHistory::LowerBound(QDate date) const {
  return std::lower_bound(days_.begin(), days_.end(), date,
                          [](const RecordedDay& day, QDate d) { return day.date() < d; });
}
