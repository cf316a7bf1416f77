/*
 * Writes recorded days as CSV, with rows for arrows or for days. WriteTable serves both ways out:
 * it draws the days from a DaySource and hands pieces of bytes to a callback, which appends them
 * to an array in CsvBytes and passes them to an OutputFile in SaveCsv. The span overload of
 * SaveCsv only wraps its days as a source.
 */
#include "report/csv_export.h"

#include <QCoreApplication>
#include <QStringList>

#include "practice/output_file.h"
#include "report/csv_row.h"

namespace {

QString DateText(QDate date) { return date.toString(Qt::ISODate); }

// A day without arrows has no 的中率: its cell is empty, not 0.
QString RateCell(const HitTally& results) {
  return results.arrows > 0 ? QString::number(results.rate()) : QString();
}

// The heads are only marked for translation here; WriteTable looks them up when it writes.
const char ArrowsHead[] = QT_TRANSLATE_NOOP("CsvExport", "日付,立,本目,結果,X,Y,表示\r\n");
const char DaysHead[] =
    QT_TRANSLATE_NOOP("CsvExport", "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n");

void AppendArrowRows(const RecordedDay& day, QString& text) {
  // Indexed by the result's code, so the order of the texts must follow the codes.
  const QString Results[] = {QString(), QCoreApplication::translate("CsvExport", "○"),
                             QCoreApplication::translate("CsvExport", "×"),
                             QCoreApplication::translate("CsvExport", "失")};
  const DayRecord& record = day.record();
  const QString date = DateText(day.date());
  for (int i = 0; i < ArrowCount; ++i) {
    const std::int32_t result = record.Hit[i];
    const bool entered = IsEntered(result);
    if (!entered && !record.HasPosition(i)) continue;
    CsvRow row;
    // With four arrows to a round, i = 6 gives 立 2 and 本目 3. A result that is not entered is
    // mapped to arNone instead of being used as an index.
    row << date << i / ArrowsPerRound + 1 << i % ArrowsPerRound + 1
        << Results[entered ? result : arNone];
    if (record.HasPosition(i))
      row << record.HittingX[i] << record.HittingY[i];
    else
      row << QString() << QString();
    text += (row << int(record.HittingShow[i])).Text();
  }
}

void AppendDayRow(const RecordedDay& day, QString& text) {
  const DayFigures& figures = day.figures();
  const HitTally& results = figures.results;
  // A comment of two lines contains an LF, so CsvRow quotes it and the day remains one record.
  text += (CsvRow() << DateText(day.date()) << results.arrows << results.hits << results.misses()
                    << results.faults << RateCell(results) << figures.allHitRounds()
                    << day.comment().join(u'\n'))
              .Text();
}

// Writes the table a day at a time: the byte-order mark and the header row, then each
// day's rows as the days come.
void WriteTable(CsvTable table, const DaySource& days,
                const std::function<void(QByteArrayView)>& write) {
  write("\xEF\xBB\xBF");
  write(QCoreApplication::translate("CsvExport", table == CsvTable::Arrows ? ArrowsHead : DaysHead)
            .toUtf8());
  const auto appendRows = table == CsvTable::Arrows ? AppendArrowRows : AppendDayRow;
  QString rows;
  days([&](const RecordedDay& day) {
    // The text is shared by all days; emptying it first keeps a day's rows from being written
    // again with the next.
    rows.resize(0);
    appendRows(day, rows);
    write(rows.toUtf8());
  });
}

}  // namespace

QByteArray CsvBytes(CsvTable table, std::span<const RecordedDay> days) {
  QByteArray bytes;
  WriteTable(table, SourceOf(days), [&](QByteArrayView piece) { bytes += piece; });
  return bytes;
}

void SaveCsv(const QString& path, CsvTable table, std::span<const RecordedDay> days) {
  SaveCsv(path, table, SourceOf(days));
}

void SaveCsv(const QString& path, CsvTable table, const DaySource& days) {
  OutputFile file(path);
  WriteTable(table, days, [&](QByteArrayView piece) { file.Write(piece); });
  // Reached only after the last day: an exception from the source or from a write skips the
  // commit.
  file.Commit();
}
