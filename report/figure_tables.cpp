/*
 * Turns the figures of a period into small tables of finished texts, so that whoever shows them
 * only has to lay them out. TablesOfFigures fills four tables and TableOfMonths one; the rows of
 * positions in both come from PositionsRow and so read alike. A value that does not exist becomes
 * the dash None, never a 0. Cells are matched to heads by position alone, so a row must have as
 * many cells as its table has heads, except in the summary, which has none.
 */
#include "report/figure_tables.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString None = QStringLiteral("—");

QString Count(int number) {
  // The locale is fixed, so 1234 reads "1,234" whatever the system is set to, and it is built only
  // once.
  static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  return japanese.toString(number);
}

// "1本目" for arrow 0 of a round.
QString ArrowLabel(int arrow) {
  // The static array holds the source texts, and the translation is looked up at each call. The
  // index is not checked: arrow must be 0 to 3.
  static const char* const Labels[] = {
      QT_TRANSLATE_NOOP("FigureTables", "1本目"), QT_TRANSLATE_NOOP("FigureTables", "2本目"),
      QT_TRANSLATE_NOOP("FigureTables", "3本目"), QT_TRANSLATE_NOOP("FigureTables", "4本目")};
  return QCoreApplication::translate("FigureTables", Labels[arrow]);
}

QStringList ResultsRow(const QString& label, const HitTally& tally) {
  return {label, Count(tally.arrows), Count(tally.hits), FigureRate(tally)};
}

// Takes a length in pixels, as the position figures hold it; a result of 3.14 reads "3.1cm".
QString Cm(double pixels) {
  return QString::number(PositionFigures::Cm(pixels), 'f', 1) + QStringLiteral("cm");
}

// 中心のずれ: the hour the group centre lies towards, and how far.
QStringList PositionsRow(const QString& label, const PositionFigures& group) {
  // A group without positions has no centre and no spread, so only its count is a number.
  if (group.count == 0) return {label, Count(0), None, None};
  // clock may be empty, and then the distance stands alone: "3.1cm" instead of "2時 3.1cm".
  const QString towards =
      group.clock ? QCoreApplication::translate("FigureTables", "%1時 ").arg(*group.clock) : "";
  return {label, Count(group.count), towards + Cm(group.offset), Cm(group.spread)};
}

}  // namespace

FigureTables TablesOfFigures(const PeriodFigures& figures) {
  FigureTables tables;

  tables.results.heads = {QString(), QCoreApplication::translate("FigureTables", "本数"),
                          QCoreApplication::translate("FigureTables", "的中"),
                          QCoreApplication::translate("FigureTables", "的中率")};
  tables.results.rows.append(
      ResultsRow(QCoreApplication::translate("FigureTables", "全体"), figures.results));
  for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
    tables.results.rows.append(ResultsRow(ArrowLabel(arrow), figures.byArrow[arrow]));

  const LongestRun& run = figures.longestRun;
  // Each row is a label and its value. A longest run of 0 hits has no date worth showing and
  // becomes a dash; otherwise the cell gives the hits and the run's date, as "12中" and the date.
  tables.summary.rows = {
      {QCoreApplication::translate("FigureTables", "練習日数"),
       QCoreApplication::translate("FigureTables", "%1日").arg(Count(figures.practiceDays))},
      {QCoreApplication::translate("FigureTables", "外れ数"),
       QCoreApplication::translate("FigureTables", "%1本").arg(Count(figures.results.misses()))},
      {QCoreApplication::translate("FigureTables", "失"),
       QCoreApplication::translate("FigureTables", "%1本").arg(Count(figures.results.faults))},
      {QCoreApplication::translate("FigureTables", "皆中率"), FigurePercent(figures.allHitShare())},
      {QCoreApplication::translate("FigureTables", "最長連続的中"),
       run.hits > 0 ? QCoreApplication::translate("FigureTables", "%1中 %2")
                          .arg(Count(run.hits), FigureDate(run.date))
                    : None},
  };

  tables.rounds.heads = {QString(), QCoreApplication::translate("FigureTables", "計")};
  // The loop stops before ArrowsPerRound because a round with every arrow hit is headed 皆中, not
  // 4中.
  for (int hits = 0; hits < ArrowsPerRound; ++hits)
    tables.rounds.heads.append(QCoreApplication::translate("FigureTables", "%1中").arg(hits));
  tables.rounds.heads.append(QCoreApplication::translate("FigureTables", "皆中"));
  QStringList rounds = {QCoreApplication::translate("FigureTables", "立"), Count(figures.rounds())};
  // The counts come in order of hits, from none upwards, to fall under 0中 to 皆中. With four arrows
  // to a round there must be five of them, which with the label and the total makes seven cells.
  for (const int count : figures.roundsByHits) rounds.append(Count(count));
  tables.rounds.rows.append(rounds);

  const PeriodPositions& positions = figures.positions;
  tables.positions.heads = {QString(), QCoreApplication::translate("FigureTables", "本数"),
                            QCoreApplication::translate("FigureTables", "中心のずれ"),
                            QCoreApplication::translate("FigureTables", "ばらつき")};
  tables.positions.rows = {
      PositionsRow(QCoreApplication::translate("FigureTables", "全体"), positions.all),
      PositionsRow(QCoreApplication::translate("FigureTables", "的中"), positions.hits),
      PositionsRow(QCoreApplication::translate("FigureTables", "外れ"), positions.misses)};
  for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
    tables.positions.rows.append(PositionsRow(ArrowLabel(arrow), positions.byArrow[arrow]));
  return tables;
}

FigureTable TableOfMonths(std::span<const MonthPositions> months) {
  // The heads repeat those of the positions table, since PositionsRow makes the rows of both.
  FigureTable table{{QString(), QCoreApplication::translate("FigureTables", "本数"),
                     QCoreApplication::translate("FigureTables", "中心のずれ"),
                     QCoreApplication::translate("FigureTables", "ばらつき")},
                    {}};
  // A month without positions keeps its row, with 0 and two dashes.
  for (const MonthPositions& month : months)
    table.rows.append(PositionsRow(month.month.toString(QStringLiteral("yyyy/MM")), month.group));
  return table;
}

QString FigureDate(QDate date) {
  // An invalid date would give an empty text from toString, hence the test.
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : None;
}

QString FigurePercent(int percent) {
  return QCoreApplication::translate("FigureTables", "%1％").arg(percent);
}

QString FigureRate(const HitTally& tally) {
  // The arrows are tested first, so rate() is not asked of a tally that has none.
  return tally.arrows > 0 ? FigurePercent(tally.rate()) : None;
}
