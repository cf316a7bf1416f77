#include "ui/form1.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "drawing/fonts.h"
#include "practice/file_error.h"
#include "practice/practice_history.h"
#include "ui/arrow_undo.h"
#include "ui/calendar_marks.h"
#include "ui/controls.h"
#include "ui/day_calendar.h"
#include "ui/desktop_services.h"
#include "ui/page_control_style.h"
#include "ui/window_icon.h"

namespace {

constexpr QSize ClientSize(633, 457);

QPushButton* PlaceButton(QWidget* parent, const QString& caption, int y) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(8, y, 145, 25);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm1::TForm1(const QString& applicationFolder, QDate today, DesktopServices& desktop,
               TForm2& settingsDialog, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desktop_(desktop),
      applicationFolder_(applicationFolder),
      dataFolder_(applicationFolder + QStringLiteral("data/")),
      today_(today),
      settingsDialog_(settingsDialog),
      dayReportSave_(desktop, HtmlFileFilter, QStringLiteral(".htm")),
      periodReportSave_(desktop, HtmlFileFilter, QStringLiteral(".htm")),
      csvSave_(desktop, CsvFileFilter, QStringLiteral(".csv")) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("カゼノキ"));
  setWindowIcon(TargetIcon());
  setFont(GothicFont());
  setFixedSize(ClientSize);
  // Tab follows the order of creation: the pages and their controls, the calendar, the
  // panel's buttons.
  CreatePageControl();
  CreateHitGridPage();
  CreatePositionPage();
  CreateCommentPage();
  CreateCalendarAndPanel();
  CreateRecordViews();
  MonthCalendar->setFocus();
  arrowUndo_ = std::make_unique<ArrowUndo>(
      *this, record_,
      ArrowUndo::Display{
          [this](int frameArrow) { ShowChangedResult(frameArrow); },
          [this](int selected, bool ticked) { ShowChangedPosition(selected, ticked); }});
}

TForm1::~TForm1() = default;

void TForm1::CreatePageControl() {
  PageControl = new QTabWidget(this);
  PageControl->setGeometry(192, 8, 425, 441);
  PageControl->setUsesScrollButtons(false);
  auto* pageStyle = new PageControlStyle;
  pageStyle->setParent(PageControl);
  PageControl->setStyle(pageStyle);
  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  TabSheet3 = new QWidget;
  PageControl->addTab(TabSheet1, QStringLiteral("的中入力"));
  PageControl->addTab(TabSheet2, QStringLiteral("的中位置入力"));
  PageControl->addTab(TabSheet3, QStringLiteral("コメント入力"));
}

void TForm1::CreateCalendarAndPanel() {
  MonthCalendar = new DayCalendar(this);
  MonthCalendar->setGeometry(16, 4, 162, 154);
  MonthCalendar->MarkToday(today_);
  connect(MonthCalendar, &DayCalendar::dayClicked, this, &TForm1::MonthCalendarClick);

  Panel = new QFrame(this);
  Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel->setGeometry(16, 160, 161, 289);
  PlaceSunkenBox(Panel, 32, 8, 105, 97);
  ResaltLabel = PlaceLabel(Panel, QStringLiteral("今日の成績"), 56, 16);
  AllLabel = PlaceLabel(Panel, QStringLiteral("総本数：200本"), 48, 37);
  HitLabel = PlaceLabel(Panel, QStringLiteral("的中数：200本"), 48, 53);
  NotHittingLabel = PlaceLabel(Panel, QStringLiteral("外れ数：0本"), 48, 69);
  PercentLabel = PlaceLabel(Panel, QStringLiteral("的中率：0％"), 48, 85);
  PlaceSeparator(Panel, 8, 112, 145);
  print = PlaceButton(Panel, QStringLiteral("成績を印刷用に表示"), 120);
  toHTML = PlaceButton(Panel, QStringLiteral("成績をHTML形式で保存"), 152);
  PrintSetup = PlaceButton(Panel, QStringLiteral("印刷表示＆保存設定"), 184);
  connect(print, &QPushButton::clicked, this, &TForm1::printClick);
  connect(toHTML, &QPushButton::clicked, this, &TForm1::toHTMLClick);
  connect(PrintSetup, &QPushButton::clicked, this, &TForm1::PrintSetupClick);
  PlaceSeparator(Panel, 8, 216, 145);
  Erase = PlaceButton(Panel, QStringLiteral("今日のデータを削除"), 224);
  Erase->setEnabled(false);
  connect(Erase, &QPushButton::clicked, this, &TForm1::EraseClick);
  PlaceSeparator(Panel, 8, 256, 145);
  Label1 = PlaceLabel(Panel, QStringLiteral("カゼノキ　v." KAZENOKI_VERSION), 32, 268);
}

bool TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const FileError& error) {
    desktop_.ShowError(this, error.message());
    return false;
  }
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
  // unless the user chooses to end without them.
  if (!SaveIfModified() && !desktop_.AskYesNo(this, QStringLiteral("終了確認"),
                                              QStringLiteral("変更を保存せずに終了しますか？")))
    event->ignore();
}
