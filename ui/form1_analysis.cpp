// The record across days: the 分析 page and the calendar's marks, both read from the
// practice history, which the day cycle keeps current and the window tells the open
// day's entries that are not yet written.
#include <QTabWidget>
#include <QVBoxLayout>

#include "practice/practice_history.h"
#include "ui/analysis_page.h"
#include "ui/calendar_marks.h"
#include "ui/day_calendar.h"
#include "ui/form1.h"

void TForm1::CreateRecordViews() {
  practiceHistory_ = std::make_unique<PracticeHistory>(dataFolder_);
  calendarMarks_ = std::make_unique<CalendarMarks>(*MonthCalendar, *practiceHistory_, dataFolder_);
  connect(MonthCalendar, &QCalendarWidget::currentPageChanged, this, &TForm1::ShowRecordMarks);
  // Only the tab at start-up: the page is built when it is first shown.
  analysisSheet_ = new QWidget;
  PageControl->addTab(analysisSheet_, QStringLiteral("分析"));
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (analysisPage_ == nullptr && PageControl->currentWidget() == analysisSheet_)
      BuildAnalysisPage();
  });
}

void TForm1::BuildAnalysisPage() {
  analysisPage_ = new AnalysisPage(*practiceHistory_, *MonthCalendar, analysisSheet_);
  connect(analysisPage_, &AnalysisPage::aboutToReadHistory, this, &TForm1::TellHistoryOpenDay);
  connect(analysisPage_, &AnalysisPage::historyRefreshed, this, &TForm1::ShowRecordMarks);
  connect(analysisPage_, &AnalysisPage::showReportClicked, this, &TForm1::PeriodReportViewClick);
  connect(analysisPage_, &AnalysisPage::saveReportClicked, this, &TForm1::PeriodReportSaveClick);
  connect(analysisPage_, &AnalysisPage::csvExportChosen, this, &TForm1::CsvExportClick);
  connect(analysisPage_, &AnalysisPage::commentDayChosen, this, &TForm1::OpenDayAndComment);
  connect(analysisPage_, &AnalysisPage::backupsClicked, this, &TForm1::BackupsClick);
  auto* layout = new QVBoxLayout(analysisSheet_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(analysisPage_);
  analysisPage_->show();
}

void TForm1::RecordDayWritten(const QStringList& comment) {
  practiceHistory_->DayWritten(record_.CurrentDate, record_, comment);
  ShowRecordMarks();
  if (analysisPage_ != nullptr) analysisPage_->ShowFigures();
}

void TForm1::RecordDayErased() {
  practiceHistory_->DayErased(record_.CurrentDate);
  ShowRecordMarks();
  if (analysisPage_ != nullptr) analysisPage_->ShowFigures();
}

void TForm1::TellHistoryOpenDay() {
  if (record_.DayModified)
    practiceHistory_->DayEdited(record_.CurrentDate, record_, CommentLines());
}

void TForm1::ShowRecordMarks() { calendarMarks_->Show(); }

void TForm1::OpenDayAndComment(QDate date) {
  if (date != record_.CurrentDate) {
    MonthCalendar->setSelectedDate(date);
    MonthCalendarClick();
    // The open day could not be written, or the chosen one read: the error has been shown.
    if (record_.CurrentDate != date) return;
  }
  PageControl->setCurrentWidget(TabSheet3);
}
