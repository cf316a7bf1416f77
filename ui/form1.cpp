#include "ui/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "drawing/fonts.h"
#include "practice/day_statistics.h"
#include "report/form2.h"
#include "ui/after_first_paint.h"
#include "ui/analysis_page.h"
#include "ui/backup_dialog.h"
#include "ui/desktop_services.h"
#include "ui/guarded.h"
#include "ui/page_control_style.h"
#include "ui/period_exports.h"
#include "ui/window_icon.h"

namespace {

constexpr QSize ClientSize(633, 457);

QTabWidget* MakePageControl(QWidget* window) {
  auto* pages = new QTabWidget(window);
  pages->setGeometry(192, 8, 425, 441);
  pages->setUsesScrollButtons(false);
  auto* pageStyle = new PageControlStyle;
  pageStyle->setParent(pages);
  pages->setStyle(pageStyle);
  return pages;
}

// The erased day's file goes to the desktop's trash, from where the file manager restores it.
QString EraseQuestion(QDate day) {
  return QCoreApplication::translate("Form1",
                                     "%1 の記録を削除しますか？\n"
                                     "記録はデスクトップのゴミ箱に移り、ゴミ箱から元に戻せます。")
      .arg(day.toString(QStringLiteral("yyyy/MM/dd")));
}

template <typename Page>
Page* AddPage(QTabWidget* pages, Page* page, const QString& caption) {
  pages->addTab(page, caption);
  return page;
}

}  // namespace

// Tab follows the order of creation: the pages and their controls, the calendar, the
// panel's buttons; but the grid comes right after the calendar.
TForm1::TForm1(const QString& dataFolder, QDate today, DesktopServices& desktop,
               TForm2& settingsDialog, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desktop_(desktop),
      openDay_(dataFolder, today),
      arrowUndo_(*this, openDay_,
                 ArrowUndo::Display{[this](int frameArrow) {
                                      PageControl->setCurrentWidget(TabSheet1);
                                      TabSheet1->PutGridCursorOn(frameArrow);
                                      TabSheet2->RedrawPointImage();  // the result under it
                                    },
                                    [this](int selectedArrow, bool showBoxTicked) {
                                      PageControl->setCurrentWidget(TabSheet2);
                                      TabSheet2->ShowChangedPosition(selectedArrow, showBoxTicked);
                                    }}),
      PageControl(MakePageControl(this)),
      TabSheet1(AddPage(PageControl, new HitGridPage(openDay_, PageControl),
                        QCoreApplication::translate("Form1", "的中入力"))),
      TabSheet2(AddPage(PageControl, new HitPositionPage(openDay_, PageControl),
                        QCoreApplication::translate("Form1", "的中位置入力"))),
      TabSheet3(AddPage(PageControl, new CommentPage(openDay_, PageControl),
                        QCoreApplication::translate("Form1", "コメント入力"))),
      MonthCalendar(new DayCalendar(this)),
      Panel(new DayPanel(this)),
      settingsDialog_(settingsDialog),
      calendarMarks_(*MonthCalendar, openDay_.history()),
      dayReport_(*Panel, openDay_, *TabSheet3, settingsDialog, desktop),
      diskChanges_(*this, openDay_, desktop, calendarMarks_,
                   [this] { return TabSheet3->CommentLines(); }),
      dayRecovery_(
          openDay_, [this] { return TabSheet3->CommentLines(); }, desktop, *this,
          DayRecovery::Display{[this](QDate date) {
                                 MonthCalendar->setSelectedDate(date);
                                 MonthCalendarClick();
                                 return openDay_.date() == date;
                               },
                               [this](const QStringList& comment) {
                                 ShowOpenedDay(comment);
                                 TabSheet1->RedrawHitImage();
                                 TabSheet2->RedrawPointImage();
                               }}),
      analysisSheet_(
          AddPage(PageControl, new QWidget, QCoreApplication::translate("Form1", "分析"))) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QCoreApplication::translate("Form1", "カゼノキ"));
  setWindowIcon(TargetIcon());
  setFont(GothicFont());
  setFixedSize(ClientSize);
  MonthCalendar->setGeometry(16, 4, 162, 154);
  MonthCalendar->MarkToday(today);
  MonthCalendar->setSelectedDate(today);
  Panel->setGeometry(16, 160, 161, 289);

  // A day picked, Tab goes on to entering its results.
  setTabOrder(MonthCalendar, TabSheet1->HitImage);
  connect(MonthCalendar, &DayCalendar::dayClicked, this, &TForm1::MonthCalendarClick);
  connect(MonthCalendar, &QCalendarWidget::currentPageChanged, this,
          [this] { calendarMarks_.Show(); });
  connect(Panel->Erase, &QPushButton::clicked, this, &TForm1::EraseClick);
  connect(TabSheet1, &HitGridPage::redrawn, this,
          [this] { Panel->ShowStatistics(CountDayStatistics(openDay_.record().Hit)); });
  connect(TabSheet1, &HitGridPage::resultEntered, this,
          [this](int arrow, std::int32_t before, int frameAfter) {
            arrowUndo_.ResultChanged(arrow, before, frameAfter);
          });
  connect(TabSheet2, &HitPositionPage::positionEntered, this,
          [this](int arrow, ArrowPosition before, int selectedAfter) {
            arrowUndo_.PositionChanged(arrow, before, selectedAfter);
          });
  connect(&diskChanges_, &DiskChanges::dayChanged, this, [this](const QStringList& comment) {
    ShowOpenedDay(comment);
    TabSheet1->RedrawHitImage();
    TabSheet2->RedrawPointImage();
    Panel->Erase->setEnabled(openDay_.onDisk().has_value());
    ShowHistoryChanged();
  });
  connect(&diskChanges_, &DiskChanges::historyChanged, this, &TForm1::ShowHistoryChanged);
  connect(this, &TForm1::dayWritten, &diskChanges_, &DiskChanges::OfferArrivedCopies);
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (analysisPage_ == nullptr && PageControl->currentWidget() == analysisSheet_)
      BuildAnalysisPage();
  });
  MonthCalendar->setFocus();
}

TForm1::~TForm1() = default;

bool TForm1::FormCreate() {
  if (!Guarded([this] { openDay_.Start(); })) return false;
  calendarMarks_.Show();
  // An unreadable day file still opens today, cleared; saving it later fails with the
  // same error rather than overwriting the file that could not be read.
  if (!Guarded([this] { OpenDate(openDay_.date()); })) CrearData();
  TabSheet1->RedrawHitImage();
  TabSheet2->RedrawPointImage();
  // The comment page lies behind the results at the start.
  new AfterFirstPaint(
      *this, [this] { Guarded([this] { TabSheet3->LoadPastComment(); }); }, TabSheet3);
  TabSheet3->SplitterMoved();
  dayRecovery_.OfferLeftWork();
  return true;
}

void TForm1::MonthCalendarClick() {
  const bool writing = openDay_.isModified();
  if (!SaveIfModified() || !Guarded([this] { OpenDate(MonthCalendar->selectedDate()); })) {
    // The day open before stays open, and the calendar shows it.
    MonthCalendar->setSelectedDate(openDay_.date());
    return;
  }
  TabSheet1->RedrawHitImage();
  TabSheet2->RedrawPointImage();
  // The marks follow the files, which another program may have changed too; the write
  // showed them already.
  if (!writing) calendarMarks_.Show();
}

void TForm1::OpenDate(QDate date) {
  openDay_.Open(date);
  diskChanges_.MergeConflictCopies();
  const bool hasFile = openDay_.onDisk().has_value();
  if (hasFile)
    AllLoad();
  else
    CrearData();
  Panel->Erase->setEnabled(hasFile);
}

void TForm1::EraseClick() {
  desktop_.Beep();
  if (!desktop_.AskYesNo(this, QCoreApplication::translate("Form1", "削除確認"),
                         EraseQuestion(openDay_.date())))
    return;
  if (!Guarded([this] { openDay_.Erase(); })) return;
  ShowHistoryChanged();
  CrearData();
  Panel->Erase->setEnabled(false);
}

void TForm1::CrearData() {
  openDay_.Clear();
  ShowOpenedDay({});
  TabSheet1->RedrawHitImage();
  TabSheet2->RedrawPointImage();
}

void TForm1::AllLoad() { ShowOpenedDay(openDay_.onDisk()->comment); }

void TForm1::ShowOpenedDay(const QStringList& comment) {
  arrowUndo_.Clear();
  TabSheet3->SetComment(comment);
  TabSheet2->ShowOpenedDay();
  TabSheet1->ShowOpenedDay();
}

void TForm1::AllSave() {
  WriteDay();
  ShowDayWritten();
}

void TForm1::WriteDay() {
  openDay_.Save(TabSheet3->CommentLines());
  arrowUndo_.DayWritten();
  TabSheet3->DayWritten();
  emit dayWritten();
}

void TForm1::ShowDayWritten() {
  ShowHistoryChanged();
  // The day is safely written; a damaged file of another day must not undo that.
  Guarded([this] { TabSheet3->LoadPastComment(); });
}

bool TForm1::SaveIfModified() {
  const bool modified = openDay_.isModified();
  if (!WriteIfModified()) return false;
  if (modified) Guarded([this] { ShowDayWritten(); });
  return true;
}

bool TForm1::WriteIfModified() {
  if (!openDay_.isModified()) return true;
  bool written = false;
  Guarded([this, &written] {
    if (!diskChanges_.TakeBeforeWrite()) return;
    WriteDay();
    written = true;
  });
  return written;
}

bool TForm1::SaveOrRescue() {
  return openDay_.SaveOrRescue(
      TabSheet3->CommentLines(), QDateTime::currentDateTime(), [](const QString& line) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("Form1", "カゼノキ: %1").arg(line)));
      });
}

void TForm1::ShowHistoryChanged() {
  calendarMarks_.Show();
  if (analysisPage_ != nullptr) analysisPage_->ShowFigures();
}

void TForm1::TellHistoryOpenDay() {
  // An unmodified day is what its file holds: its lines need not be read from the box.
  if (openDay_.isModified()) openDay_.TellHistory(TabSheet3->CommentLines());
}

void TForm1::BuildAnalysisPage() {
  analysisPage_ = new AnalysisPage(openDay_.history(), *MonthCalendar, analysisSheet_);
  new PeriodExports(*analysisPage_, openDay_.history(), *MonthCalendar, desktop_,
                    [this] { TellHistoryOpenDay(); });
  connect(analysisPage_, &AnalysisPage::aboutToReadHistory, this, &TForm1::TellHistoryOpenDay);
  connect(analysisPage_, &AnalysisPage::historyRefreshed, this, [this] { calendarMarks_.Show(); });
  connect(analysisPage_, &AnalysisPage::commentDayChosen, this, &TForm1::OpenDayAndComment);
  connect(analysisPage_, &AnalysisPage::backupsClicked, this, &TForm1::BackupsClick);
  auto* layout = new QVBoxLayout(analysisSheet_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(analysisPage_);
  analysisPage_->show();
}

void TForm1::OpenDayAndComment(QDate date) {
  if (date != openDay_.date()) {
    MonthCalendar->setSelectedDate(date);
    MonthCalendarClick();
    // The open day could not be written, or the chosen one read: the error has been shown.
    if (openDay_.date() != date) return;
  }
  PageControl->setCurrentWidget(TabSheet3);
}

void TForm1::BackupsClick() {
  // The backups and the restore's comparison see the open day as it is in the window.
  if (!SaveIfModified()) return;
  auto* dialog = new BackupDialog(openDay_.dataFolder(), desktop_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &BackupDialog::restored, this, &TForm1::DataFolderRestored);
  dialog->open();
}

void TForm1::DataFolderRestored() {
  settingsDialog_.FormCreate();
  if (openDay_.history().isFilled()) openDay_.history().Refresh();
  ShowRecordAgain();
}

bool TForm1::OpenDataFolder(const QString& dataFolder) {
  const bool historyRead = openDay_.history().isFilled();
  // The record left is shown again after the write only when it stays open.
  const bool modified = openDay_.isModified();
  if (!WriteIfModified()) return false;
  if (!Guarded([&] { openDay_.ChangeDataFolder(dataFolder); })) {
    if (modified) Guarded([this] { ShowDayWritten(); });
    return false;
  }
  // The 分析 page has read the history before: it shows the new one's at once.
  if (historyRead) openDay_.history().Refresh();
  ShowRecordAgain();
  return true;
}

void TForm1::ShowRecordAgain() {
  if (!Guarded([this] { OpenDate(openDay_.date()); })) CrearData();
  TabSheet1->RedrawHitImage();
  TabSheet2->RedrawPointImage();
  ShowHistoryChanged();
  Guarded([this] { TabSheet3->LoadPastComment(); });
}

bool TForm1::Guarded(const std::function<void()>& handler) {
  return ::Guarded(desktop_, this, handler);
}

void TForm1::showEvent(QShowEvent* event) {
  // Centred on its screen when first shown; from then on it stays where it is put.
  if (!testAttribute(Qt::WA_Moved)) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A day that cannot be written keeps the window open, so that its entries are not lost,
  // unless the user chooses to end without them; even then they go to a rescue file.
  if (SaveIfModified()) return;
  if (desktop_.AskYesNo(this, QCoreApplication::translate("Form1", "終了確認"),
                        QCoreApplication::translate("Form1", "変更を保存せずに終了しますか？")))
    SaveOrRescue();
  else
    event->ignore();
}
