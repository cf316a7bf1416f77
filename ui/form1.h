#pragma once

#include <QDate>
#include <QImage>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "practice/day_record.h"
#include "ui/save_as.h"

class AnalysisPage;
class ArrowUndo;
class CalendarMarks;
class DayCalendar;
class DesktopServices;
class PictureView;
class PracticeHistory;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class TForm2;
enum class CsvTable;
enum class GridKey;

// The main window: a month calendar picks the day, three pages edit it (the hit grid,
// the hit positions on the target, the comment), and a panel shows the day's figures
// and the report commands. Its member functions are spread over files by page.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // applicationFolder ends with "/"; the day files live in its "data/" folder. The reports
  // read settingsDialog, which the settings button shows.
  TForm1(const QString& applicationFolder, QDate today, DesktopServices& desktop,
         TForm2& settingsDialog, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up: creates the data folder, locks it and opens today. False when the data
  // folder cannot be created or another copy has it open (the error has been shown); the
  // program then ends.
  bool FormCreate();

  // The day cycle (form1_days.cpp).
  void MonthCalendarClick();
  void EraseClick();
  void CrearData();
  void AllLoad();
  void AllSave();
  // Writes a modified day; false when that failed (the error has been shown).
  bool SaveIfModified();
  // Writes a modified day where nobody can answer a box (the program is being ended by a
  // signal or by the session): when its file cannot be written, the day goes to a rescue
  // file in the user's state folder instead, and the error and the rescue file's path are
  // printed on standard error. False when not even the rescue file could be written.
  bool SaveOrRescue();

  // Hit grid page (form1_hitgrid.cpp).
  void RedrawHitImage();
  void ScrollBarChange();
  void HitImageClick(QPoint position);

  // Hit position page (form1_position.cpp).
  void RedrawPointImage();
  void PointImageClick(QPoint position);
  void ListBoxClick();
  void CheckBoxClick();
  void CheckBox1Click();

  // Comment page (form1_comment.cpp).
  void MemoChange();
  void LoadPastComment();
  // Refuses a drag that would make the lower panel lower than 50 or higher than 350.
  void SplitterCanResize(int& NewSize, bool& Accept);
  void SplitterMoved();
  // The comment's lines: the comment box's lines as it displays them.
  QStringList CommentLines() const;

  DayRecord& record() { return record_; }
  const QString& dataFolder() const { return dataFolder_; }

  // Frame (form1.cpp).
  QTabWidget* PageControl = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  DayCalendar* MonthCalendar = nullptr;
  QFrame* Panel = nullptr;
  QLabel* ResaltLabel = nullptr;
  QLabel* AllLabel = nullptr;
  QLabel* HitLabel = nullptr;
  QLabel* NotHittingLabel = nullptr;
  QLabel* PercentLabel = nullptr;
  QPushButton* print = nullptr;
  QPushButton* toHTML = nullptr;
  QPushButton* PrintSetup = nullptr;
  QPushButton* Erase = nullptr;
  QLabel* Label1 = nullptr;

  // Hit grid page.
  QFrame* Bevel4 = nullptr;
  PictureView* HitImage = nullptr;
  QScrollBar* ScrollBar = nullptr;
  // The square with the red frame: column from the right, row from the bottom.
  int GridCursorCol = 0;
  int GridCursorRow = 0;
  // The pictures of a hit, a miss and a fault, drawn when first asked for.
  const QImage& Image1() const;
  const QImage& Image2() const;
  const QImage& Image3() const;
  // An empty square of the grid: black outline, white inside.
  QImage EmptySquare;

  // Hit position page.
  QListWidget* ListBox = nullptr;
  QFrame* Bevel3 = nullptr;
  PictureView* PointImage = nullptr;
  QLabel* HittingLabel = nullptr;
  QCheckBox* CheckBox = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  // The pristine target that every redraw of PointImage starts from; never drawn on. Drawn
  // when the page's picture is first needed.
  QImage BufferImage;

  // Comment page.
  QLabel* Label5 = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QFrame* Splitter = nullptr;
  QWidget* UnderPanel = nullptr;
  QLabel* Label4 = nullptr;
  QPlainTextEdit* PastMemo = nullptr;

  // Reports (form1_report.cpp).
  // Writes the day as an HTML report at FileName, with its picture in a companion
  // folder beside it. Throws FileError.
  void SaveToHTML(const QString& FileName);
  void printClick();
  void toHTMLClick();
  void PrintSetupClick();

  // The record of a period, from the 分析 page (form1_period_report.cpp): the period
  // report written as data/Period.htm and shown in the user's browser, or saved under a
  // chosen name; a CSV table saved under a chosen name.
  void PeriodReportViewClick();
  void PeriodReportSaveClick();
  void CsvExportClick(CsvTable table);

  // The record's backups, from the 分析 page (form1_backups.cpp): the open day is written,
  // then the backups dialog opens; after a restore the window reads the record again.
  void BackupsClick();
  void RecordRestored();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreatePageControl();
  void CreateCalendarAndPanel();
  void CreateHitGridPage();
  void CreatePositionPage();
  void CreateCommentPage();
  // The record across days (form1_analysis.cpp): the 分析 page's tab, whose page is built
  // when it is first shown, and the calendar's marks.
  void CreateRecordViews();
  void BuildAnalysisPage();
  // The day cycle tells the practice history what it did to the open day, and the views
  // of the record follow.
  void RecordDayWritten(const QStringList& comment);
  void RecordDayErased();
  // Tells the practice history the open day's entries when they are not yet written, so
  // that the views of the record count them; an unmodified day is what its file holds.
  // Writes no file.
  void TellHistoryOpenDay();
  void ShowRecordMarks();

  // Draws the hit position page's picture, for PointImage when it is shown or read.
  void DrawPointImage(QImage& picture);

  // Opens CurrentDate: finds its file (dayFile_), loads it or clears the record. Throws
  // FileError when the file exists but cannot be read; nothing but dayFile_ has changed then.
  void OpenCurrentDate();
  // Selects an arrow in the list without running ListBoxClick.
  void SelectArrow(int index);

  // Keys on the hit grid, and the red frame as the keyboard's cursor (form1_hitgrid.cpp).
  void HitImageKeyPress(GridKey key);
  int ArrowUnderGridCursor() const;
  // Puts the red frame on the arrow's square, scrolling as little as shows it; redraws.
  void PutGridCursorOn(int arrow);
  // Sets the arrow's result as a click does and puts the red frame on frameArrow.
  void EnterResult(int arrow, std::int32_t result, int frameArrow);
  // Shows a result or a position that was undone or redone, on its page.
  void ShowChangedResult(int frameArrow);
  void ShowChangedPosition(int selectedArrow, bool showBoxTicked);
  // Empties the comment box, or fills it with lines, without running MemoChange.
  void SetComment(const QStringList& lines);
  // Writes a file with write and opens it at path in the user's browser; an error of
  // either is shown.
  void ShowInBrowser(const QString& path, const std::function<void()>& write);
  // Says which day files a period's file left out, when some could not be read.
  void ShowSkippedFiles();
  // Opens a day as a click on the calendar does, then shows its comment page.
  void OpenDayAndComment(QDate date);
  // Runs a handler, showing a FileError in the error box instead of letting it escape
  // into the event loop. False when it failed.
  bool Guarded(const std::function<void()>& handler);

  DesktopServices& desktop_;
  QString applicationFolder_;
  QString dataFolder_;
  QDate today_;
  DayRecord record_;
  // The open day's file, which loading, saving and erasing act on: the file found when the
  // day was opened, whatever the letter case of its name, or the day's own name without one.
  QString dayFile_;
  // Held from start-up on, so that a second copy cannot open the same data folder.
  std::unique_ptr<QLockFile> dataFolderLock_;
  // The changes of the open day's arrows, for undo and redo.
  std::unique_ptr<ArrowUndo> arrowUndo_;

  // Every recorded day, read when first needed and then kept current by the day cycle.
  std::unique_ptr<PracticeHistory> practiceHistory_;
  std::unique_ptr<CalendarMarks> calendarMarks_;
  QWidget* analysisSheet_ = nullptr;
  AnalysisPage* analysisPage_ = nullptr;  // built when first shown

  // Reports: the settings, and the save-as of each kind of file, each offering the name
  // chosen last for it.
  TForm2& settingsDialog_;
  SaveAs dayReportSave_;
  SaveAs periodReportSave_;
  SaveAs csvSave_;
};
