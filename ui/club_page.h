#pragma once

#include <QDate>
#include <QWidget>
#include <utility>

class ClubRecord;
class DayCalendar;
class PeriodChooser;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// The 部 page: for the period chosen as on the 分析 page, the club's table, a row for each
// member (練習日数, 本数, 的中, 的中率, 1本目 to 4本目, 皆中, 最長連続, 前期間比) and the club's
// own, sortable by any column, without the members who shot fewer arrows than the minimum
// 本数 (the team's choice: sorted by 的中率); or the attendance of the calendar's month,
// members by days, each practice a mark of its hits and arrows. A double-click opens that
// member's day: a cell's date, or the last day of the period that the member practised.
class ClubPage : public QWidget {
  Q_OBJECT
 public:
  ClubPage(ClubRecord& record, const DayCalendar& calendar, QWidget* parent = nullptr);

  // Shows the record as it is now.
  void ShowFigures();
  // The period chosen.
  std::pair<QDate, QDate> period() const;

 signals:
  // Before the record is read again: the window tells it the open day.
  void aboutToRead();
  void memberDayChosen(int member, QDate date);
  void csvExportClicked();
  void tachiEntryClicked();
  void reportClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowTable();
  void ShowAttendance();
  void TableDoubleClicked(int row);
  void AttendanceDoubleClicked(int row, int column);

  ClubRecord& record_;
  const DayCalendar& calendar_;
  PeriodChooser* chooser_;
  QSpinBox* minimumArrows_;
  QToolButton* tableButton_;
  QStackedWidget* views_;
  QTableWidget* table_;
  QTableWidget* attendance_;
};
