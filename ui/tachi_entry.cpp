/*
 * Takes the arrows of one 立 from the keyboard and writes them to the archers' records, or takes
 * them back out. A single counter, next_, says which arrow comes next among the places that have
 * an archer; the keys move it and fill results_, and ShowResults redraws cells and buttons from
 * that state. Writing and taking back both call takeOpenRecord_ before they touch a record, and
 * end by emitting tachiChanged. Each 立 written goes on the stack written_, which is undone from
 * the top.
 */
#include "ui/tachi_entry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "practice/file_error.h"
#include "report/result_symbol.h"
#include "ui/desktop_services.h"
#include "ui/guarded.h"
#include "ui/hit_grid_view.h"

namespace {

const char* const PlaceNames[TachiEntry::Places] = {"大前", "二的", "中", "落前", "落"};

}  // namespace

TachiEntry::TachiEntry(std::vector<ClubMember> members, QDate date, DesktopServices& desktop,
                       std::function<std::optional<QString>()> takeOpenRecord, QWidget* parent)
    : QWidget(parent, Qt::Window),
      members_(std::move(members)),
      date_(date),
      desktop_(desktop),
      takeOpenRecord_(std::move(takeOpenRecord)),
      writeButton_(new QPushButton(QCoreApplication::translate("TachiEntry", "書き込む"), this)),
      undoButton_(new QPushButton(QCoreApplication::translate("TachiEntry", "取り消す"), this)) {
  setObjectName(QStringLiteral("TachiEntry"));
  setWindowTitle(QCoreApplication::translate("TachiEntry", "立の入力 %1")
                     .arg(date.toString(QCoreApplication::translate("TachiEntry", "M月d日"))));
  // The window itself takes the keys: its buttons never hold the focus and its boxes only after a
  // click, so what is typed reaches keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  auto* grid = new QGridLayout;
  for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
    grid->addWidget(
        new QLabel(QCoreApplication::translate("TachiEntry", "%1本目").arg(arrow + 1), this), 0,
        arrow + 2, Qt::AlignCenter);
  int nextActive = 0;
  for (int place = 0; place < Places; ++place) {
    grid->addWidget(new QLabel(QString::fromUtf8(PlaceNames[place]), this), place + 1, 0);
    archers_[place] = new QComboBox(this);
    archers_[place]->setFocusPolicy(Qt::ClickFocus);
    archers_[place]->addItem(QCoreApplication::translate("TachiEntry", "（なし）"), -1);
    for (int m = 0; m < int(members_.size()); ++m) archers_[place]->addItem(members_[m].name, m);
    while (nextActive < int(members_.size()) && !members_[nextActive].active) ++nextActive;
    // Item 0 is （なし）, so member m is item m + 1; the increment gives that item and also moves past
    // the member. With three members of whom the second is not active, the places get items 1, 3
    // and then 0.
    archers_[place]->setCurrentIndex(nextActive < int(members_.size()) ? ++nextActive : 0);
    // Connected after the first choice is set, since ShowResults reads every box and cell and the
    // later ones are not made yet. next_ goes back to 0 because it counts among the filled places
    // and would mean another arrow once their number changes.
    connect(archers_[place], &QComboBox::currentIndexChanged, this, [this] {
      next_ = 0;
      ShowResults();
    });
    grid->addWidget(archers_[place], place + 1, 1);
    for (int arrow = 0; arrow < ArrowsPerRound; ++arrow) {
      cells_[place][arrow] = new QLabel(this);
      cells_[place][arrow]->setAlignment(Qt::AlignCenter);
      cells_[place][arrow]->setMinimumWidth(36);
      cells_[place][arrow]->setFrameShape(QFrame::Box);
      grid->addWidget(cells_[place][arrow], place + 1, arrow + 2);
    }
  }
  writeButton_->setObjectName(QStringLiteral("writeTachi"));
  undoButton_->setObjectName(QStringLiteral("undoTachi"));
  for (QPushButton* button : {writeButton_, undoButton_}) button->setFocusPolicy(Qt::NoFocus);
  connect(writeButton_, &QPushButton::clicked, this, &TachiEntry::WriteClick);
  connect(undoButton_, &QPushButton::clicked, this, &TachiEntry::UndoClick);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(undoButton_);
  buttons->addWidget(writeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  ShowResults();
}

// A member of -1 finds the （なし） item, which carries that value as its data.
void TachiEntry::SetArcher(int place, int member) {
  archers_[place]->setCurrentIndex(archers_[place]->findData(member));
}

std::vector<int> TachiEntry::FilledPlaces() const {
  std::vector<int> places;
  for (int place = 0; place < Places; ++place)
    if (archers_[place]->currentData().toInt() >= 0) places.push_back(place);
  return places;
}

void TachiEntry::keyPressEvent(QKeyEvent* event) {
  const std::optional<GridKey> key = GridKeyOf(*event);
  if (key == GridKey::Hit) return Enter(arHit);
  if (key == GridKey::Miss) return Enter(arMiss);
  if (key == GridKey::Fault) return Enter(arFault);
  if (key == GridKey::NotEntered) return Enter(arNone);
  // next_ above 0 means that a place is filled, as Enter refuses to count without one and a
  // changed box resets next_; the division by places.size() relies on this. At 0 the key goes on
  // to QWidget.
  if (key == GridKey::Clear && next_ > 0) {
    --next_;
    const std::vector<int> places = FilledPlaces();
    results_[places[next_ % places.size()]][next_ / places.size()] = arNone;
    return ShowResults();
  }
  QWidget::keyPressEvent(event);
}

void TachiEntry::Enter(std::int32_t result) {
  const std::vector<int> places = FilledPlaces();
  // With three archers, next_ 7 is the third arrow (7 / 3 = 2) of the second filled place (7 % 3 =
  // 1); at 12 the 立 is full and further keys change nothing.
  if (places.empty() || next_ >= int(places.size()) * ArrowsPerRound) return;
  // Shooting order: each archer's first arrow, then each one's second, ...
  results_[places[next_ % places.size()]][next_ / places.size()] = result;
  ++next_;
  ShowResults();
}

void TachiEntry::ShowResults() {
  const std::vector<int> places = FilledPlaces();
  for (int place = 0; place < Places; ++place)
    for (int arrow = 0; arrow < ArrowsPerRound; ++arrow) {
      const bool filled = std::find(places.begin(), places.end(), place) != places.end();
      cells_[place][arrow]->setText(
          filled ? ResultSymbol(results_[place][arrow], QStringLiteral("・")) : QString());
      cells_[place][arrow]->setEnabled(filled);
    }
  // One key is enough to allow writing, so a 立 can be written before all its arrows are entered.
  writeButton_->setEnabled(!places.empty() && next_ > 0);
  undoButton_->setEnabled(!written_.empty());
}

void TachiEntry::WriteClick() {
  std::vector<TachiArcher> archers;
  std::vector<int> members;
  // A member standing at two places ends the write here, before the open day is saved or a record
  // is touched.
  for (const int place : FilledPlaces()) {
    const int member = archers_[place]->currentData().toInt();
    if (std::find(members.begin(), members.end(), member) != members.end())
      return desktop_.ShowError(
          this, QCoreApplication::translate("TachiEntry", "%1 が二つの位置にいます。")
                    .arg(members_[member].name));
    members.push_back(member);
    archers.push_back({members_[member].dataFolder, results_[place]});
  }
  const std::optional<QString> openFolder = takeOpenRecord_();
  if (!openFolder) return;
  // An exception from WriteTachi skips the push_back, so written_ holds only 立 whose write came to
  // its end.
  const bool written =
      Guarded(desktop_, this, [&] { written_.push_back(WriteTachi(archers, date_, *openFolder)); });
  // After a failed write the arrows and next_ stay for another try, but tachiChanged is still
  // emitted.
  if (written) {
    results_ = {};
    next_ = 0;
  }
  ShowResults();
  emit tachiChanged(members, date_);
}

void TachiEntry::UndoClick() {
  const std::optional<QString> openFolder = takeOpenRecord_();
  if (written_.empty() || !openFolder) return;
  // Collected before pop_back drops the entry they are read from; the data folder links a written
  // archer to the index that tachiChanged carries.
  std::vector<int> members;
  for (const TachiArcher& archer : written_.back().archers)
    for (int m = 0; m < int(members_.size()); ++m)
      if (members_[m].dataFolder == archer.dataFolder) members.push_back(m);
  // Popped only on success, so a 立 that could not be taken back stays on top and the button stays
  // enabled.
  if (Guarded(desktop_, this, [&] { UndoTachi(written_.back(), *openFolder); }))
    written_.pop_back();
  ShowResults();
  emit tachiChanged(members, date_);
}
