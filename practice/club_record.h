#pragma once

#include <QDate>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "practice/club_members.h"
#include "practice/day_reading.h"
#include "practice/figures_day.h"
#include "practice/period_figures.h"

// Every member's recorded days as the club's figures use them (FiguresDay: a day's figures
// and shown positions, without its arrows and comment), so that a club of many members over
// years fits in memory. Each member's day files are read by the rules of PracticeHistory.
class ClubRecord {
 public:
  // parts: what is read of each day; a record for the club's table, its CSV and its report,
  // which show no position, reads the results alone.
  ClubRecord(std::vector<ClubMember> members, DayParts parts);

  // Reads every member's day files from first to last, both included (an invalid date
  // leaves that end open). Throws FileError when a member's folder cannot be listed.
  void Read(QDate first = {}, QDate last = {});
  // Reads member's day files again, all of them.
  void ReadMember(int member);
  // Reads member's day of date again, from its file as it is now.
  void ReadDay(int member, QDate date);
  // Member's day of date as it is now (the window's open day, written or not), in place of
  // what was read for that date.
  void SetDay(int member, const FiguresDay& day);
  // Member's day of date has no file.
  void RemoveDay(int member, QDate date);

  const std::vector<ClubMember>& members() const { return members_; }
  // Member's days from first to last (an invalid date leaves that end open), in date order.
  std::span<const FiguresDay> Days(int member, QDate first = {}, QDate last = {}) const;
  // The day files that could not be read, by their paths.
  const QStringList& skippedFiles() const { return allSkippedFiles_; }
  int SkippedFilesOf(int member) const { return int(skippedFiles_[member].size()); }
  // The first and the last date on which any member has a day; invalid while none has.
  QDate firstDate() const;
  QDate lastDate() const;

 private:
  std::vector<ClubMember> members_;
  DayParts parts_;
  // Reads member's days into days, the files it leaves out into skipped.
  void ReadInto(int member, QDate first, QDate last, std::vector<FiguresDay>& days,
                QStringList& skipped) const;

  std::vector<std::vector<FiguresDay>> days_;  // by member, in date order
  std::vector<QStringList> skippedFiles_;      // by member, their paths
  QStringList allSkippedFiles_;
};

// The tallies of each member (in the club's order) and of the club over one period.
struct ClubTallies {
  std::vector<PeriodTallies> members;
  PeriodTallies club;
};
// Those of first to last, and of the period as long just before it (PreviousPeriod), which
// the table compares with: each member's days of both are counted in one pass.
struct ClubComparison {
  ClubTallies now;
  ClubTallies previous;
};
ClubComparison CompareWithPreviousPeriod(const ClubRecord& record, QDate first, QDate last);

// The period of as many days just before first to last.
std::pair<QDate, QDate> PreviousPeriod(QDate first, QDate last);

// The change of 的中率 from before to now, in points; none while either has no arrow.
std::optional<int> RateChange(const HitTally& before, const HitTally& now);
