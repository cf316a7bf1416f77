#include "report/csv_export.h"

#include <QStringList>

#include "practice/file_io.h"

namespace {

// A row's fields, each written as the table needs it.
class CsvRow {
 public:
  CsvRow& operator<<(const QString& text) {
    fields_.append(Quoted(text));
    return *this;
  }
  CsvRow& operator<<(int number) { return *this << QString::number(number); }
  QString Text() const { return fields_.join(u',') + QStringLiteral("\r\n"); }

 private:
  static QString Quoted(QString text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
      return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
  }

  QStringList fields_;
};

QString DateText(QDate date) { return date.toString(Qt::ISODate); }

// A day without arrows has no 的中率: its cell is empty, not 0.
QString RateCell(const HitTally& results) {
  return results.arrows > 0 ? QString::number(results.rate()) : QString();
}

QString ArrowsTable(std::span<const RecordedDay> days) {
  static const QString Results[] = {QString(), QStringLiteral("○"), QStringLiteral("×"),
                                    QStringLiteral("失")};
  QString text = QStringLiteral("日付,立,本目,結果,X,Y,表示\r\n");
  for (const RecordedDay& day : days) {
    const DayRecord& record = day.record();
    const QString date = DateText(day.date());
    for (int i = 0; i < ArrowCount; ++i) {
      const std::int32_t result = record.Hit[i];
      const bool entered = IsEntered(result);
      if (!entered && !record.HasPosition(i)) continue;
      CsvRow row;
      row << date << i / ArrowsPerRound + 1 << i % ArrowsPerRound + 1
          << Results[entered ? result : arNone];
      if (record.HasPosition(i))
        row << record.HittingX[i] << record.HittingY[i];
      else
        row << QString() << QString();
      text += (row << int(record.HittingShow[i])).Text();
    }
  }
  return text;
}

QString DaysTable(std::span<const RecordedDay> days) {
  QString text = QStringLiteral("日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n");
  for (const RecordedDay& day : days) {
    const DayFigures& figures = day.figures();
    const HitTally& results = figures.results;
    text += (CsvRow() << DateText(day.date()) << results.arrows << results.hits << results.misses()
                      << results.faults << RateCell(results) << figures.allHitRounds()
                      << day.comment().join(u'\n'))
                .Text();
  }
  return text;
}

}  // namespace

QByteArray CsvBytes(CsvTable table, std::span<const RecordedDay> days) {
  const QString text = table == CsvTable::Arrows ? ArrowsTable(days) : DaysTable(days);
  return "\xEF\xBB\xBF" + text.toUtf8();
}

void SaveCsv(const QString& path, CsvTable table, std::span<const RecordedDay> days) {
  WriteFileAtomically(path, CsvBytes(table, days));
}
