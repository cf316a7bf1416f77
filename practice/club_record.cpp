/*
 * Holds each member's days in memory, sorted by date with one entry a date, so that periods can be
 * cut out by binary search without reading files again. Read fills all members, ReadMember one of
 * them, and ReadDay, SetDay and RemoveDay change a single day. The days and skipped files are kept
 * in lists indexed like the members, so a member number must lie within that list. The comparison
 * of two periods works on views into these days.
 */
#include "practice/club_record.h"

#include <algorithm>

#include "practice/club_figures.h"
#include "practice/day_files.h"
#include "practice/day_reading.h"
#include "practice/file_error.h"

namespace {

bool Before(const FiguresDay& day, QDate date) { return day.date() < date; }

}  // namespace

// The lists are sized from members_, since the parameter has been moved from; members_ must
// therefore be declared before them.
ClubRecord::ClubRecord(std::vector<ClubMember> members, DayParts parts)
    : members_(std::move(members)),
      parts_(parts),
      days_(members_.size()),
      skippedFiles_(members_.size()) {}

// Reads into local lists first: when a member's folder fails and ReadInto throws, the record keeps
// its former days and skipped files.
void ClubRecord::Read(QDate first, QDate last) {
  std::vector<std::vector<FiguresDay>> days(members_.size());
  std::vector<QStringList> skipped(members_.size());
  for (int m = 0; m < int(members_.size()); ++m) ReadInto(m, first, last, days[m], skipped[m]);
  days_ = std::move(days);
  skippedFiles_ = std::move(skipped);
  allSkippedFiles_ = skippedFiles_.empty() ? QStringList() : skippedFiles_.front();
  for (size_t m = 1; m < skippedFiles_.size(); ++m) allSkippedFiles_ += skippedFiles_[m];
}

void ClubRecord::ReadMember(int member) {
  std::vector<FiguresDay> days;
  QStringList skipped;
  ReadInto(member, {}, {}, days, skipped);
  days_[member] = std::move(days);
  // Takes out this member's old paths before adding the new ones, which go to the end of the joint
  // list, whatever the member's place.
  for (const QString& path : skippedFiles_[member]) allSkippedFiles_.removeOne(path);
  allSkippedFiles_ += skipped;
  skippedFiles_[member] = std::move(skipped);
}

void ClubRecord::ReadInto(int member, QDate first, QDate last, std::vector<FiguresDay>& days,
                          QStringList& skipped) const {
  const QString& folder = members_[member].dataFolder;
  const DayReading reading = ReadEachFiguresDay(
      folder, first, last, parts_, [&](const FiguresDay& day) { days.push_back(day); });
  if (!reading.folderError.isEmpty())
    throw FileError(QStringLiteral("%1: %2").arg(folder, reading.folderError));
  for (const QString& name : reading.skippedFileNames) skipped.append(folder + name);
}

// A day without a file, or whose file gives no figures, is removed, so that no stale figures stay
// behind.
void ClubRecord::ReadDay(int member, QDate date) {
  const std::optional<QString> path = DayFileFinder(members_[member].dataFolder).Find(date);
  const std::optional<FiguresDay> day = path ? ReadFiguresDay(*path, date, parts_) : std::nullopt;
  if (day)
    SetDay(member, *day);
  else
    RemoveDay(member, date);
}

void ClubRecord::RemoveDay(int member, QDate date) {
  std::vector<FiguresDay>& days = days_[member];
  const auto at = std::lower_bound(days.begin(), days.end(), date, Before);
  if (at != days.end() && at->date() == date) days.erase(at);
}

void ClubRecord::SetDay(int member, const FiguresDay& day) {
  std::vector<FiguresDay>& days = days_[member];
  // Finds the day itself or the first later one, which is where a new day keeps the order: with
  // days 1, 3 and 5, day 4 goes in before 5.
  const auto at = std::lower_bound(days.begin(), days.end(), day.date(), Before);
  if (at != days.end() && at->date() == day.date())
    *at = day;
  else
    days.insert(at, day);
}

// An invalid date leaves its end of the period open. The result is a view into the stored days, so
// it must not be used after they are read again or changed.
std::span<const FiguresDay> ClubRecord::Days(int member, QDate first, QDate last) const {
  const std::vector<FiguresDay>& days = days_[member];
  const auto begin =
      first.isValid() ? std::lower_bound(days.begin(), days.end(), first, Before) : days.begin();
  // One day past the last, so that the last day is included. Searching from begin makes a period
  // whose end lies before its start come out empty.
  const auto end =
      last.isValid() ? std::lower_bound(begin, days.end(), last.addDays(1), Before) : days.end();
  return {begin, end};
}

QDate ClubRecord::firstDate() const {
  QDate first;
  for (const std::vector<FiguresDay>& days : days_)
    if (!days.empty() && (!first.isValid() || days.front().date() < first))
      first = days.front().date();
  return first;
}

QDate ClubRecord::lastDate() const {
  QDate last;
  // An invalid date compares less than a valid one, so the first day found replaces it without the
  // check firstDate needs.
  for (const std::vector<FiguresDay>& days : days_)
    if (!days.empty() && days.back().date() > last) last = days.back().date();
  return last;
}

ClubComparison CompareWithPreviousPeriod(const ClubRecord& record, QDate first, QDate last) {
  const QDate before = PreviousPeriod(first, last).first;
  ClubComparison comparison;
  std::vector<std::span<const FiguresDay>> nowDays;
  std::vector<std::span<const FiguresDay>> previousDays;
  for (int m = 0; m < int(record.members().size()); ++m) {
    // The two periods adjoin, so one stretch is fetched and split at first: days before it are the
    // previous period's, the others the current one's.
    const std::span<const FiguresDay> both = record.Days(m, before, last);
    const auto split = std::lower_bound(both.begin(), both.end(), first, Before);
    previousDays.emplace_back(both.begin(), split);
    nowDays.emplace_back(split, both.end());
    comparison.previous.members.push_back(TalliesOfPeriod(previousDays.back()));
    comparison.now.members.push_back(TalliesOfPeriod(nowDays.back()));
  }
  comparison.now.club = ClubTalliesOf(comparison.now.members, nowDays);
  comparison.previous.club = ClubTalliesOf(comparison.previous.members, previousDays);
  return comparison;
}

std::pair<QDate, QDate> PreviousPeriod(QDate first, QDate last) {
  // Both ends count: 1 to 10 May is 10 days, and the period before it runs from 21 to 30 April.
  const qint64 length = first.daysTo(last) + 1;
  return {first.addDays(-length), first.addDays(-1)};
}

std::optional<int> RateChange(const HitTally& before, const HitTally& now) {
  // Without arrows on one side there is no rate to compare, which is different from a change of 0.
  if (before.arrows == 0 || now.arrows == 0) return std::nullopt;
  return now.rate() - before.rate();
}
