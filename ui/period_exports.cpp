/*
 * Turns the days of the analysis page's period into an HTML report or a CSV table. Every handler
 * runs beforeReading_ first, then takes the period from the page and its days from the history.
 * The two saves ask for a path, write inside Guarded, and afterwards name the day files that were
 * skipped.
 */
#include "ui/period_exports.h"

#include <QCoreApplication>
#include <QDate>
#include <utility>

#include "practice/practice_history.h"
#include "practice/written_files.h"
#include "report/csv_export.h"
#include "report/period_report_content.h"
#include "report/skipped_files.h"
#include "ui/analysis_page.h"
#include "ui/day_calendar.h"
#include "ui/desktop_services.h"
#include "ui/guarded.h"

namespace {

// The name the save dialog first offers: what the file holds and its period.
QString ProposedName(const QString& kind, const Period& period, const QString& extension) {
  // For example 期間レポート_2026-12-01_2026-12-31.htm. The dates of an empty history are invalid and
  // format as empty text, which leaves 矢ごと__.csv.
  return QStringLiteral("%1_%2_%3%4")
      .arg(kind, period.first.toString(Qt::ISODate), period.last.toString(Qt::ISODate), extension);
}

// The report of the page's period, its 推移 grouped as the page shows it.
void SavePeriodReportOf(const QString& path, const PracticeHistory& history,
                        const AnalysisPage& page, QDate made) {
  const Period period = page.period();
  SavePeriodReport(path, MakePeriodReportContent(period.first, period.last,
                                                 history.Days(period.first, period.last), made,
                                                 page.trendStep()));
}

}  // namespace

// The page becomes the parent and deletes this object with itself; the history, the calendar and
// the desktop are held by reference and must outlive it.
PeriodExports::PeriodExports(AnalysisPage& page, PracticeHistory& history,
                             const DayCalendar& calendar, DesktopServices& desktop,
                             std::function<void()> beforeReading)
    : QObject(&page),
      page_(page),
      history_(history),
      calendar_(calendar),
      desktop_(desktop),
      beforeReading_(std::move(beforeReading)),
      reportSave_(desktop, HtmlFileFilter(), QStringLiteral(".htm")),
      csvSave_(desktop, CsvFileFilter(), QStringLiteral(".csv")) {
  connect(&page, &AnalysisPage::showReportClicked, this, &PeriodExports::PeriodReportViewClick);
  connect(&page, &AnalysisPage::saveReportClicked, this, &PeriodExports::PeriodReportSaveClick);
  connect(&page, &AnalysisPage::csvExportChosen, this, &PeriodExports::CsvExportClick);
}

void PeriodExports::PeriodReportViewClick() {
  beforeReading_();
  const QString path = history_.dataFolder() + PeriodPageName;
  ShowInBrowser(desktop_, page_.window(), path,
                [&] { SavePeriodReportOf(path, history_, page_, calendar_.today()); });
}

void PeriodExports::PeriodReportSaveClick() {
  beforeReading_();
  const Period period = page_.period();
  // No path ends the save quietly: nothing is written and no message about skipped files follows.
  const std::optional<QString> path = reportSave_.AskPath(
      page_.window(), ProposedName(QCoreApplication::translate("PeriodExports", "期間レポート"),
                                   period, QStringLiteral(".htm")));
  if (path && Guarded(desktop_, page_.window(),
                      [&] { SavePeriodReportOf(*path, history_, page_, calendar_.today()); }))
    ShowSkippedFiles();
}

void PeriodExports::CsvExportClick(CsvTable table) {
  beforeReading_();
  const Period period = page_.period();
  // Every table other than Arrows gets the name for days, so a new kind of table needs its own
  // case here.
  const QString kind = table == CsvTable::Arrows
                           ? QCoreApplication::translate("PeriodExports", "矢ごと")
                           : QCoreApplication::translate("PeriodExports", "日ごと");
  const std::optional<QString> path =
      csvSave_.AskPath(page_.window(), ProposedName(kind, period, QStringLiteral(".csv")));
  // The name and the rows use the one period taken before the dialog. The skipped files are asked
  // for only after Days has run for this file and the write has succeeded.
  if (path && Guarded(desktop_, page_.window(),
                      [&] { SaveCsv(*path, table, history_.Days(period.first, period.last)); }))
    ShowSkippedFiles();
}

void PeriodExports::ShowSkippedFiles() {
  const QString message = SkippedFilesMessage(history_.skippedFileNames());
  // An empty message means there is nothing to tell, and no box appears.
  if (!message.isEmpty()) desktop_.ShowWarning(page_.window(), message);
}
