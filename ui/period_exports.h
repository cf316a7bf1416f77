#pragma once

#include <QObject>
#include <functional>

#include "ui/save_as.h"

class AnalysisPage;
class DayCalendar;
class DesktopServices;
class PracticeHistory;
enum class CsvTable;

// The days of a period leaving the program from the 分析 page: the period report,
// written as data/Period.htm and shown in the user's browser or saved under a chosen name,
// and the CSV tables for spreadsheets. Each holds the open day's entries as they stand,
// written or not: beforeReading has them told to the history first. A child of the page,
// whose buttons run it.
class PeriodExports : public QObject {
  Q_OBJECT
 public:
  // The report is dated by the calendar's today.
  PeriodExports(AnalysisPage& page, PracticeHistory& history, const DayCalendar& calendar,
                DesktopServices& desktop, std::function<void()> beforeReading);

  void PeriodReportViewClick();
  void PeriodReportSaveClick();
  void CsvExportClick(CsvTable table);

 private:
  // Says which day files a period's file left out, when some could not be read.
  void ShowSkippedFiles();

  AnalysisPage& page_;
  PracticeHistory& history_;
  const DayCalendar& calendar_;
  DesktopServices& desktop_;
  std::function<void()> beforeReading_;
  // Each opens in the folder chosen last for its kind of file; the two tables share theirs.
  SaveAs reportSave_;
  SaveAs csvSave_;
};
