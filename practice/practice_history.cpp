#include "practice/practice_history.h"

#include <algorithm>
#include <utility>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_reading.h"

PracticeHistory::PracticeHistory(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

void PracticeHistory::Refresh() {
  DayFileListing listing = ListDayFiles(dataFolder_);
  if (!std::exchange(filled_, true) || listing.error != folderError_) ++revision_;
  folderError_ = listing.error;
  if (!listing.error.isEmpty()) return;

  std::vector<RecordedDay> days;
  std::vector<Source> sources;
  days.reserve(listing.files.size());
  sources.reserve(listing.files.size());
  QStringList skipped;
  size_t keptDays = 0;
  const auto keep = [&](size_t index) {
    days.push_back(std::move(days_[index]));
    sources.push_back(sources_[index]);
    ++keptDays;
  };
  // The listing and the days known so far are both in date order: the day known for a
  // file's date, if there is one, is where this cursor stops. The unwritten days that it
  // passes on its way stay, with or without a file.
  size_t known = 0;
  const auto passKnownBefore = [&](QDate date) {  // an invalid date: to the end
    for (; known < sources_.size() && (!date.isValid() || sources_[known].date < date); ++known)
      if (sources_[known].unwritten) keep(known);
  };
  for (const DayFileName& file : listing.files) {
    if (!sources.empty() && sources.back().date == file.date) continue;  // a file before has it
    passKnownBefore(file.date);
    const QString path = dataFolder_ + file.name;
    if (known < sources_.size() && sources_[known].date == file.date &&
        (sources_[known].unwritten ||
         (sources_[known].name == file.name && StampOfFile(path) == sources_[known].stamp))) {
      keep(known++);
      continue;
    }
    FileStamp stamp;
    if (std::optional<RecordedDay> day = ReadRecordedDay(path, file.date, &stamp)) {
      days.push_back(std::move(*day));
      sources.push_back({file.date, file.name, stamp, ++revision_});
    } else {
      skipped.append(file.name);
    }
  }
  passKnownBefore(QDate());
  skipped.append(listing.undated);
  // Days dropped or read again, or other files that could not be read.
  if (keptDays < sources_.size() || skipped != skippedFileNames_) ++revision_;
  days_ = std::move(days);
  sources_ = std::move(sources);
  skippedFileNames_ = std::move(skipped);
}

void PracticeHistory::MoveTo(QString dataFolder) {
  dataFolder_ = std::move(dataFolder);
  filled_ = false;
  days_ = {};
  sources_ = {};
  skippedFileNames_.clear();
  folderError_.clear();
  ++revision_;
}

void PracticeHistory::DayWritten(QDate date, const DayRecord& record, const QStringList& comment) {
  if (!filled_) return;
  const QString name = DayKey(date) + QStringLiteral(".kyd");
  // The stamp as written, so that the next Refresh() does not read the file again; a file
  // that cannot be looked at is read again then.
  Put(RecordedDay(date, record, ComposeCommentPart(comment)),
      {date, name, StampOfFile(dataFolder_ + name).value_or(FileStamp{}), ++revision_});
}

void PracticeHistory::DayErased(QDate date) {
  if (!filled_) return;
  const auto at = IndexOf(date);
  if (at == days_.size() || days_[at].date() != date) return;
  days_.erase(days_.begin() + at);
  sources_.erase(sources_.begin() + at);
  ++revision_;
}

void PracticeHistory::DayEdited(QDate date, const DayRecord& record, const QStringList& comment) {
  if (!filled_) return;
  const auto at = IndexOf(date);
  if (at < days_.size() && days_[at].date() == date && SameArrows(days_[at].record(), record) &&
      days_[at].comment() == comment)
    return;
  Put(RecordedDay::Unwritten(date, record, comment), {date, {}, {}, ++revision_, true});
}

void PracticeHistory::Put(RecordedDay day, Source source) {
  const auto at = IndexOf(day.date());
  if (at < days_.size() && days_[at].date() == day.date()) {
    days_[at] = std::move(day);
    sources_[at] = std::move(source);
  } else {
    days_.insert(days_.begin() + at, std::move(day));
    sources_.insert(sources_.begin() + at, std::move(source));
  }
}

std::span<const RecordedDay> PracticeHistory::Days(QDate first, QDate last) const {
  if (!first.isValid() || !last.isValid() || last < first) return {};
  return std::span(days_).subspan(IndexOf(first), IndexOf(last.addDays(1)) - IndexOf(first));
}

const RecordedDay* PracticeHistory::Day(QDate date) const {
  const auto at = IndexOf(date);
  return at < days_.size() && days_[at].date() == date ? &days_[at] : nullptr;
}

size_t PracticeHistory::IndexOf(QDate date) const {
  return std::lower_bound(days_.begin(), days_.end(), date,
                          [](const RecordedDay& day, QDate d) { return day.date() < d; }) -
         days_.begin();
}
