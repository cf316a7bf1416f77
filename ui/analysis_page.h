#pragma once

#include <QWidget>
#include <optional>

#include "practice/comment_search.h"
#include "practice/period_figures.h"
#include "report/csv_export.h"
#include "ui/period_chooser.h"

class CommentResultsView;
class DayCalendar;
class PeriodFiguresView;
class PracticeHistory;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The 分析 page: the figures of a chosen period in small tables, and one picture that
// shows their 推移, their 矢所 or the 中心の推移; buttons that take the period out of the
// program (its report, shown or saved, and CSV) and one to the data folder's backups; and a
// search of every comment of the history, whose results take the figures' place while the
// search field holds a text. It reads the days from the practice history, which it brings
// up to date with the folder whenever it is shown or its window is activated, and which the
// window then tells the open day's entries not yet written; in between, the day cycle keeps
// the history current and calls ShowFigures.
class AnalysisPage : public QWidget {
  Q_OBJECT
 public:
  // Follows the calendar's month for 今月, and its today.
  AnalysisPage(PracticeHistory& history, const DayCalendar& calendar, QWidget* parent = nullptr);

  // Shows the figures of the chosen period, and the search's results, as the history now
  // holds them; works them out again only when the period or the history changed since
  // they were shown. Nothing while the page is hidden: showing it brings it up to date.
  void ShowFigures();

  // The period chosen.
  Period period() const { return chooser_->period(); }
  // The 推移's grouping chosen on the page: none for the one that suits the period.
  std::optional<TrendStep> trendStep() const;

 signals:
  // The page is about to read the history: whoever holds entries not yet written tells
  // the history now.
  void aboutToReadHistory();
  // A look at the folder, or the open day told, changed the history.
  void historyRefreshed();
  // The buttons: the period's report to show or to save, a CSV table to save.
  void showReportClicked();
  void saveReportClicked();
  void csvExportChosen(CsvTable table);
  // A search result was double-clicked: the user wants to open its day.
  void commentDayChosen(QDate date);
  // The backups button: the user wants the record's backups.
  void backupsClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QLayout* CreateExportButtons();
  QWidget* CreateEmptyView();
  // Takes in what other programs changed in the folder and the open day's entries, then
  // shows the figures.
  void RefreshAndShow();
  void ShowNotice();
  // Shows the days whose comment holds the search field's text, when it holds one.
  void FindComments();
  // Shows the search's results while the field holds a text, else the figures, or the
  // empty state when the period has none.
  void ShowContent();

  PracticeHistory& history_;
  const DayCalendar& calendar_;

  PeriodChooser* chooser_;
  QPushButton* showReportButton_;
  QPushButton* saveReportButton_;
  QPushButton* csvButton_;
  QPushButton* backupsButton_;
  QLineEdit* search_;
  CommentResultsView* results_;
  QStackedWidget* content_;
  PeriodFiguresView* figuresView_;
  QWidget* emptyView_;
  QLabel* emptyHint_;
  QLabel* notice_;

  // What is shown: the figures of a period at a revision of the history.
  bool figuresShown_ = false;
  Period shownPeriod_;
  std::uint64_t shownRevision_ = 0;
  bool periodEmpty_ = true;  // no entered arrow, no position: the empty state
  KeptSpreads spreads_;      // of the period shown
  CommentSearch commentSearch_;
  std::uint64_t searchedRevision_ = 0;  // of the history, when the results were found
};
