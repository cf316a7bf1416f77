/*
 * Shows a club's shooting record in one of two tables and turns double-clicks into a request to
 * open a member's day. A change of period, calendar month or view leads to ShowFigures, which
 * brings the period chooser up to date and fills only the table in view. Each time the page is
 * shown it first emits aboutToRead, so that the owner can refresh the shared record before the
 * tables draw on it. Members are known by their index in that record: the sortable table stores it
 * in its cells, while the attendance table uses the row number.
 */
#include "ui/club_page.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "practice/club_record.h"
#include "practice/file_error.h"
#include "report/club_table.h"
#include "ui/day_calendar.h"
#include "ui/period_chooser.h"

namespace {

// A cell that sorts by its number, not its text.
class NumberItem : public QTableWidgetItem {
 public:
  // The cell shows its text but is compared by its order: as texts, "100" would come before "62".
  NumberItem(const ClubTableCell& cell) : QTableWidgetItem(cell.text), order_(cell.order) {}
  // The cast needs every item of the sorted table to be a NumberItem, as ShowTable makes them. A
  // plain item put there would be read as something it is not.
  bool operator<(const QTableWidgetItem& other) const override {
    return order_ < static_cast<const NumberItem&>(other).order_;
  }

 private:
  double order_;
};

// Checkable only; that one view button goes out when the other is pressed comes from the button
// group in the constructor.
QToolButton* ViewButton(const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setCheckable(true);
  return button;
}

// With editing off, a double-click starts no editor in the cell and is free to open the member's
// day.
QTableWidget* ReadOnlyTable(const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(18);
  table->horizontalHeader()->setMinimumSectionSize(20);
  return table;
}

// Needed because sorting and the minimum of arrows both part a row's position from the member's
// index.
constexpr int MemberRole = Qt::UserRole;  // the member's index, -1 for the club's row

}  // namespace

ClubPage::ClubPage(ClubRecord& record, const DayCalendar& calendar, QWidget* parent)
    : QWidget(parent),
      record_(record),
      calendar_(calendar),
      chooser_(new PeriodChooser(this)),
      minimumArrows_(new QSpinBox(this)),
      tableButton_(ViewButton(QCoreApplication::translate("ClubPage", "成績"), this)),
      views_(new QStackedWidget(this)),
      table_(ReadOnlyTable(QStringLiteral("clubTable"), this)),
      attendance_(ReadOnlyTable(QStringLiteral("attendance"), this)) {
  auto* attendanceButton = ViewButton(QCoreApplication::translate("ClubPage", "出席"), this);
  attendanceButton->setObjectName(QStringLiteral("attendanceView"));
  // Checked before toggled is connected below, so it triggers no refresh while the page is still
  // being built. It matches the stack, which shows the first widget added, table_.
  tableButton_->setChecked(true);
  // A button group is exclusive by default: checking one view unchecks the other.
  auto* group = new QButtonGroup(this);
  group->addButton(tableButton_);
  group->addButton(attendanceButton);
  // The period chooser has the first row to itself: 今月（2026年12月） and two dates fill it.
  auto* views = new QHBoxLayout;
  views->setSpacing(2);
  views->addWidget(tableButton_);
  views->addWidget(attendanceButton);
  views->addStretch();

  minimumArrows_->setObjectName(QStringLiteral("minimumArrows"));
  minimumArrows_->setRange(0, 99999);
  minimumArrows_->setSingleStep(10);
  minimumArrows_->setSuffix(QCoreApplication::translate("ClubPage", "本以上"));
  auto* csvButton = new QPushButton(QStringLiteral("CSV…"), this);
  csvButton->setObjectName(QStringLiteral("clubCsv"));
  csvButton->setAutoDefault(false);
  connect(csvButton, &QPushButton::clicked, this, &ClubPage::csvExportClicked);
  auto* tachiButton = new QPushButton(QCoreApplication::translate("ClubPage", "立の入力…"), this);
  tachiButton->setObjectName(QStringLiteral("tachiEntry"));
  tachiButton->setAutoDefault(false);
  connect(tachiButton, &QPushButton::clicked, this, &ClubPage::tachiEntryClicked);
  auto* reportButton = new QPushButton(QCoreApplication::translate("ClubPage", "レポート"), this);
  reportButton->setObjectName(QStringLiteral("clubReport"));
  reportButton->setAutoDefault(false);
  connect(reportButton, &QPushButton::clicked, this, &ClubPage::reportClicked);
  views->addWidget(new QLabel(QCoreApplication::translate("ClubPage", "本数"), this));
  views->addWidget(minimumArrows_);
  auto* actions = new QHBoxLayout;
  actions->addStretch();
  actions->addWidget(tachiButton);
  actions->addWidget(reportButton);
  actions->addWidget(csvButton);

  table_->setSortingEnabled(true);
  table_->setColumnCount(ClubColumnCount);
  // The page is narrow: short heads, the whole ones in their tooltips.
  table_->setHorizontalHeaderLabels(ClubTableShortHeads());
  // The header items that take the tooltips exist only once the labels are set.
  for (int column = 0; column < ClubColumnCount; ++column)
    table_->horizontalHeaderItem(column)->setToolTip(ClubTableHeads()[column]);
  views_->addWidget(table_);
  views_->addWidget(attendance_);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(6, 4, 6, 4);
  page->setSpacing(4);
  page->addWidget(chooser_);
  page->addLayout(views);
  page->addLayout(actions);
  page->addWidget(views_, 1);

  connect(chooser_, &PeriodChooser::changed, this, &ClubPage::ShowFigures);
  connect(&calendar, &QCalendarWidget::currentPageChanged, this, &ClubPage::ShowFigures);
  // The minimum affects the table alone, so neither the chooser nor the attendance is brought up
  // to date.
  connect(minimumArrows_, &QSpinBox::valueChanged, this, &ClubPage::ShowTable);
  // One connection serves both buttons: pressing the attendance button unchecks this one, which
  // arrives here as false.
  connect(tableButton_, &QToolButton::toggled, this, [this](bool table) {
    views_->setCurrentWidget(table ? table_ : attendance_);
    ShowFigures();
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row) { TableDoubleClicked(row); });
  connect(attendance_, &QTableWidget::cellDoubleClicked, this, &ClubPage::AttendanceDoubleClicked);
}

void ClubPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Comes before ShowFigures because the slots connected directly run inside the emit, and the
  // figures are then drawn from the record they have refreshed.
  emit aboutToRead();
  ShowFigures();
}

void ClubPage::ShowFigures() {
  // A hidden page skips the work, as showEvent fills it when it next appears.
  if (!isVisible()) return;
  chooser_->SetContext(QDate(calendar_.yearShown(), calendar_.monthShown(), 1), calendar_.today(),
                       {record_.firstDate(), record_.lastDate()});
  if (views_->currentWidget() == table_)
    ShowTable();
  else
    ShowAttendance();
}

std::pair<QDate, QDate> ClubPage::period() const {
  const Period period = chooser_->period();
  return {period.first, period.last};
}

void ClubPage::ShowTable() {
  const Period period = chooser_->period();
  const std::vector<ClubTableRow> rows = ClubTableRows(record_, period.first, period.last);
  // With sorting on, a row would move as soon as its cell in the sort column is set, and the cells
  // that follow would land in another row.
  table_->setSortingEnabled(false);
  table_->setRowCount(0);
  for (int r = 0; r < int(rows.size()); ++r) {
    // The club's own row comes last in rows. It is kept whatever the minimum, but once sorting is
    // back on it moves among the members like any other row.
    const bool club = r + 1 == int(rows.size());
    // The minimum itself still passes: at 20, a member with 18 arrows is left out and one with 20
    // stays.
    if (!club && rows[r][ccArrows].order < minimumArrows_->value()) continue;
    // Differs from r as soon as a member is left out: if member 1 is dropped, member 2 goes into
    // row 1 but still carries index 2.
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int column = 0; column < ClubColumnCount; ++column) {
      auto* item = new NumberItem(rows[r][column]);
      item->setData(MemberRole, club ? -1 : r);
      if (column != ccName) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (club) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      table_->setItem(row, column, item);
    }
  }
  // Sorts the filled rows by the column the user chose last, so a refresh keeps that choice.
  table_->setSortingEnabled(true);
  // Once for the whole table: a header that fits its columns to their contents would
  // measure them again at every cell set.
  table_->resizeColumnsToContents();
}

// Row m is member m and column d is day d of the month, with the names in column 0; a month of 31
// days has 32 columns. This table is never sorted, and AttendanceDoubleClicked relies on that. It
// follows the calendar's month, not the period chosen.
void ClubPage::ShowAttendance() {
  const QDate first(calendar_.yearShown(), calendar_.monthShown(), 1);
  const int days = first.daysInMonth();
  const int members = int(record_.members().size());
  // Drops the old marks and heads. Cells are set below only for days with arrows, so marks of the
  // month shown before would otherwise stay.
  attendance_->clear();
  attendance_->setColumnCount(days + 1);
  attendance_->setRowCount(members);
  QStringList heads{QCoreApplication::translate("ClubPage", "部員")};
  for (int day = 1; day <= days; ++day) heads.append(QString::number(day));
  attendance_->setHorizontalHeaderLabels(heads);
  for (int m = 0; m < members; ++m) {
    auto* name = new QTableWidgetItem(record_.members()[m].name);
    attendance_->setItem(m, 0, name);
    for (const FiguresDay& day : record_.Days(m, first, first.addDays(days - 1))) {
      const HitTally& results = day.figures().results;
      // A day with a record but no arrows, such as a comment alone, leaves its cell empty.
      if (results.arrows == 0) continue;
      auto* mark =
          new QTableWidgetItem(QStringLiteral("%1/%2").arg(results.hits).arg(results.arrows));
      mark->setToolTip(
          QCoreApplication::translate("ClubPage", "%1 %2本中 %3中（%4％）")
              .arg(day.date().toString(QCoreApplication::translate("ClubPage", "M月d日")))
              .arg(results.arrows)
              .arg(results.hits)
              .arg(results.rate()));
      mark->setTextAlignment(Qt::AlignCenter);
      attendance_->setItem(m, day.date().day(), mark);
    }
  }
  attendance_->resizeColumnsToContents();
}

void ClubPage::TableDoubleClicked(int row) {
  // The name cell serves as well as any, since ShowTable stores the index in each cell of a row.
  const int member = table_->item(row, ccName)->data(MemberRole).toInt();
  if (member < 0) return;
  const Period period = chooser_->period();
  const std::span<const FiguresDay> days = record_.Days(member, period.first, period.last);
  // Days are in order of date, so the last one is the member's latest in the period. A member
  // without days there opens nothing.
  if (!days.empty()) emit memberDayChosen(member, days.back().date());
}

void ClubPage::AttendanceDoubleClicked(int row, int column) {
  if (column == 0) return;
  const QDate first(calendar_.yearShown(), calendar_.monthShown(), 1);
  // Column 1 is the first of the month, so column 12 adds 11 days and gives the 12th. An empty
  // cell opens its day too.
  emit memberDayChosen(row, first.addDays(column - 1));
}
