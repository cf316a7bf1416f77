#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "practice/club_record.h"

// The club's table of a period, as the 部 page, the club's CSV and its report show it: a
// row for each member, in the club's order, and one for the club.
enum ClubColumn {
  ccName,
  ccDays,                             // 練習日数
  ccArrows,                           // 本数
  ccHits,                             // 的中
  ccRate,                             // 的中率
  ccFirstArrow,                       // 1本目 to 4本目: each arrow of the round's 的中率
  ccAllHitRounds = ccFirstArrow + 4,  // 皆中
  ccLongestRun,                       // 最長連続的中
  ccRateChange,                       // 前期間比: 的中率 against the period before
  ClubColumnCount
};

// The heads of the columns, and the same shortened where a page has little room.
QStringList ClubTableHeads();
QStringList ClubTableShortHeads();

// A cell: its text, and the number it sorts by (the name's cell sorts by its row).
struct ClubTableCell {
  QString text;
  double order = 0;
};
using ClubTableRow = std::array<ClubTableCell, ClubColumnCount>;

// A row of figures: rates as "62％", the change as "↑3", "↓2", "→0" or "—" without arrows in
// either period. previous: the figures of the period just before, as long.
ClubTableRow ClubTableRowOf(const QString& name, const PeriodTallies& tallies,
                            const PeriodTallies& previous);

// The rows of every member of record over first to last, then the club's row ("部").
std::vector<ClubTableRow> ClubTableRows(const ClubRecord& record, QDate first, QDate last);
