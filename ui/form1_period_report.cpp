// The record of a period leaving the program from the 分析 page: the period report, shown
// in the user's browser or saved under a chosen name, and the CSV tables for spreadsheets.
// Each holds the open day's entries as they stand, written or not.
#include <QDate>

#include "practice/practice_history.h"
#include "practice/written_files.h"
#include "report/csv_export.h"
#include "report/period_report_content.h"
#include "report/skipped_files.h"
#include "ui/analysis_page.h"
#include "ui/day_calendar.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"

namespace {

// The name the save dialog first offers: what the file holds and its period.
QString ProposedName(const QString& kind, const Period& period, const QString& extension) {
  return QStringLiteral("%1_%2_%3%4")
      .arg(kind, period.first.toString(Qt::ISODate), period.last.toString(Qt::ISODate), extension);
}

void SavePeriodReportOf(const QString& path, const PracticeHistory& history, const Period& period,
                        QDate made) {
  SavePeriodReport(path, MakePeriodReportContent(period.first, period.last,
                                                 history.Days(period.first, period.last), made));
}

}  // namespace

void TForm1::PeriodReportViewClick() {
  TellHistoryOpenDay();
  const QString path = dataFolder_ + PeriodPageName;
  ShowInBrowser(path, [&] {
    SavePeriodReportOf(path, *practiceHistory_, analysisPage_->period(), MonthCalendar->today());
  });
}

void TForm1::PeriodReportSaveClick() {
  TellHistoryOpenDay();
  const Period period = analysisPage_->period();
  const std::optional<QString> path = periodReportSave_.AskPath(
      this, ProposedName(QStringLiteral("期間レポート"), period, QStringLiteral(".htm")));
  if (path && Guarded([&] {
        SavePeriodReportOf(*path, *practiceHistory_, period, MonthCalendar->today());
      }))
    ShowSkippedFiles();
}

void TForm1::CsvExportClick(CsvTable table) {
  TellHistoryOpenDay();
  const Period period = analysisPage_->period();
  const QString kind =
      table == CsvTable::Arrows ? QStringLiteral("矢ごと") : QStringLiteral("日ごと");
  const std::optional<QString> path =
      csvSave_.AskPath(this, ProposedName(kind, period, QStringLiteral(".csv")));
  if (path &&
      Guarded([&] { SaveCsv(*path, table, practiceHistory_->Days(period.first, period.last)); }))
    ShowSkippedFiles();
}

void TForm1::ShowSkippedFiles() {
  const QString message = SkippedFilesMessage(practiceHistory_->skippedFileNames());
  if (!message.isEmpty()) desktop_.ShowWarning(this, message);
}
