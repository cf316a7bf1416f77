/*
 * Builds the club's period table as CSV bytes and saves them. The members' rows and the club's row
 * come from the same Row function, which appends the fields in the order of Head, so a change of
 * columns has to be made in both places. The text is gathered in memory and written in one piece.
 */
#include "report/club_csv.h"

#include "practice/output_file.h"
#include "report/csv_row.h"

namespace {

const QString Head = QStringLiteral(
    "部員,期間の初日,期間の最終日,練習日数,本数,的中,的中率,1本目,2本目,3本目,4本目,皆中,最長連続,"
    "前期間比\r\n");

// Without arrows an empty field goes in rather than nothing, so the later fields stay under their
// heads.
CsvRow& Rate(CsvRow& row, const HitTally& tally) {
  return tally.arrows > 0 ? row << tally.rate() : row << QString();
}

QString Row(const QString& name, QDate first, QDate last, const PeriodTallies& figures,
            const PeriodTallies& previous) {
  CsvRow row;
  row << name << first.toString(Qt::ISODate) << last.toString(Qt::ISODate) << figures.practiceDays
      << figures.results.arrows << figures.results.hits;
  Rate(row, figures.results);
  for (const HitTally& arrow : figures.byArrow) Rate(row, arrow);
  row << figures.allHitRounds() << figures.longestRun.hits;
  const std::optional<int> change = RateChange(previous.results, figures.results);
  change ? row << *change : row << QString();
  return row.Text();
}

}  // namespace

QByteArray ClubCsvBytes(const ClubRecord& record, QDate first, QDate last) {
  const auto [now, previous] = CompareWithPreviousPeriod(record, first, last);
  QString text = Head;
  // One index serves all three lists, so they must hold the members in the same order.
  for (size_t m = 0; m < now.members.size(); ++m)
    text += Row(record.members()[m].name, first, last, now.members[m], previous.members[m]);
  text += Row(QStringLiteral("部"), first, last, now.club, previous.club);
  return "\xEF\xBB\xBF" + text.toUtf8();
}

void SaveClubCsv(const QString& path, const ClubRecord& record, QDate first, QDate last) {
  OutputFile file(path);
  file.Write(ClubCsvBytes(record, first, last));
  file.Commit();
}
