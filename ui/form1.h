#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

#include "practice/open_day.h"
#include "ui/arrow_undo.h"
#include "ui/calendar_marks.h"
#include "ui/comment_page.h"
#include "ui/day_calendar.h"
#include "ui/day_panel.h"
#include "ui/day_recovery.h"
#include "ui/day_report.h"
#include "ui/disk_changes.h"
#include "ui/hit_grid_page.h"
#include "ui/hit_position_page.h"

class AnalysisPage;
class DesktopServices;
class QTabWidget;
class TForm2;

// The main window, a frame: a month calendar picks the day, three pages edit it (the hit
// grid, the hit positions on the target, the comment), the 分析 page shows the history and
// leads to its backups, and a panel shows the day's figures and its commands. It builds them
// around the open day, runs the day cycle (start-up, switching days, clearing, loading,
// saving, erasing) with it, and shows each page what the cycle did.
class TForm1 : public QWidget {
  Q_OBJECT
  // What the pages are built on, so built before them.
  DesktopServices& desktop_;
  OpenDay openDay_;
  ArrowUndo arrowUndo_;

 public:
  // dataFolder ends with "/" and holds the day files. Today is the open day, not yet read.
  // The day's report reads settingsDialog, which the settings button shows.
  TForm1(const QString& dataFolder, QDate today, DesktopServices& desktop, TForm2& settingsDialog,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up: makes and locks the data folder, opens today, and offers back a day that an
  // earlier run left unwritten. False when the data folder cannot be made or another copy
  // has it open (the error has been shown); the program then ends.
  bool FormCreate();
  // Writes a modified day, then opens the calendar's selected date.
  void MonthCalendarClick();
  // Asks, then erases the open day's file and clears the day.
  void EraseClick();
  // Clears the day and resets the pages' entry controls; redraws.
  void CrearData();
  // Shows the day just loaded from its file: the pages' entry controls reset, its comment
  // in the box. Does not redraw.
  void AllLoad();
  // Writes the day's file; the views of the history and the past comments follow. Throws
  // FileError.
  void AllSave();
  // Writes a modified day, with the changes its file had from elsewhere merged in; false
  // when that failed (the error has been shown) or the user cancelled the merge.
  bool SaveIfModified();
  // Writes a modified day where nobody can answer a box (the program is being ended by a
  // signal or by the session), or rescues it (OpenDay::SaveOrRescue); the messages go to
  // standard error. False when the day could not be kept.
  bool SaveOrRescue();
  // Works on the record of another data folder (a club member's, ending with "/"): writes a
  // modified day, takes that folder with its lock, opens the same date there and shows it on
  // every page. False when the day could not be written or the folder not taken (the error
  // has been shown): the record open before stays open.
  bool OpenDataFolder(const QString& dataFolder);

  const OpenDay& openDay() const { return openDay_; }

  QTabWidget* const PageControl;
  HitGridPage* const TabSheet1;
  HitPositionPage* const TabSheet2;
  CommentPage* const TabSheet3;
  DayCalendar* const MonthCalendar;
  DayPanel* const Panel;

 signals:
  // The open day's file was written.
  void dayWritten();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Opens date and shows it (AllLoad or CrearData). Throws FileError when its file cannot
  // be read: the day open before stays open and shown.
  void OpenDate(QDate date);
  // Resets the pages' entry controls for the open day, with this comment in the box.
  void ShowOpenedDay(const QStringList& comment);
  // The day cycle changed the history: the calendar's marks and the 分析 page follow.
  void ShowHistoryChanged();
  // Tells the history the open day's entries not yet written, before it is read.
  void TellHistoryOpenDay();
  // The 分析 page, built when its tab is first shown.
  void BuildAnalysisPage();
  // Opens a day as a click on the calendar does, then shows its comment page.
  void OpenDayAndComment(QDate date);
  // The data folder's backups, from the 分析 page: the open day is written, then the
  // backups dialog opens.
  void BackupsClick();
  // A backup was put back into the data folder: the settings, the history, the open day and
  // every view of them are read again.
  void DataFolderRestored();
  // Opens the open day's date again, after its record changed under it, and shows it on
  // every page with the history's views and the past comments.
  void ShowRecordAgain();
  // AllSave in two: the write (throws FileError), then the views that follow it.
  void WriteDay();
  void ShowDayWritten();
  // SaveIfModified without the views that follow the write.
  bool WriteIfModified();
  bool Guarded(const std::function<void()>& handler);

  TForm2& settingsDialog_;
  CalendarMarks calendarMarks_;
  DayReport dayReport_;
  DiskChanges diskChanges_;
  DayRecovery dayRecovery_;
  QWidget* const analysisSheet_;
  AnalysisPage* analysisPage_ = nullptr;
};
