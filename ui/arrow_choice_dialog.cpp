/*
 * Builds a table with one row per disputed arrow and a pair of radio buttons in it, the file's
 * version on the left and the window's on the right. The button ids carry the answer: 0 is the
 * file, 1 the window. rows_ keeps the groups in the order of choice.arrows, so the vector from
 * windowPicked matches that list index by index. The caller should read it after the dialog was
 * accepted, since cancelling leaves the picks as they stand.
 */
#include "ui/arrow_choice_dialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString ResultSymbol(std::int32_t result) {
  // The result itself is the index into the four symbols, so 1 reads ○ and 2 reads ×. A value
  // outside the known ones is shown as its number instead of indexing past the string.
  return IsEntered(result) || result == arNone ? QStringLiteral("・○×失")[result]
                                               : QString::number(result);
}

QRadioButton* VersionButton(const DayRecord& record, int arrow) {
  auto* button = new QRadioButton(ArrowVersionText(record, arrow));
  button->setAutoFillBackground(true);
  return button;
}

}  // namespace

QString ArrowVersionText(const DayRecord& record, int arrow) {
  QString text = ResultSymbol(record.Hit[arrow]) + u' ';
  text += record.HasPosition(arrow)
              ? QStringLiteral("(%1, %2)").arg(record.HittingX[arrow]).arg(record.HittingY[arrow])
              : QCoreApplication::translate("ArrowChoiceDialog", "位置なし");
  // The flag matters just for an arrow with a position, so a hidden mark reads "× (120, 160) 非表示"
  // and 位置なし never gets the suffix.
  if (record.HasPosition(arrow) && !record.HittingShow[arrow])
    text += QCoreApplication::translate("ArrowChoiceDialog", " 非表示");
  return text;
}

ArrowChoiceDialog::ArrowChoiceDialog(const ArrowChoice& choice, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(int(choice.arrows.size()), 3, this)) {
  setWindowTitle(QCoreApplication::translate("ArrowChoiceDialog", "カゼノキ"));
  auto* text = new QLabel(
      QCoreApplication::translate("ArrowChoiceDialog",
                                  "%1 の記録は、%2と%3で違うように変えられた矢があります。\n"
                                  "矢ごとに残す方を選んでください。")
          .arg(QLocale().toString(choice.date, QLocale::ShortFormat), choice.fileSide,
               choice.windowSide),
      this);
  table_->setHorizontalHeaderLabels(
      {QCoreApplication::translate("ArrowChoiceDialog", "矢"), choice.fileSide, choice.windowSide});
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < int(choice.arrows.size()); ++row) {
    const int arrow = choice.arrows[row];
    // Arrows count from 0, the labels from 1: arrow 0 is 1立目 1本目, and arrow ArrowsPerRound is 2立目
    // 1本目.
    table_->setItem(
        row, 0,
        new QTableWidgetItem(QCoreApplication::translate("ArrowChoiceDialog", "%1立目 %2本目")
                                 .arg(arrow / ArrowsPerRound + 1)
                                 .arg(arrow % ArrowsPerRound + 1)));
    // Radio buttons that share a parent exclude one another, and the table puts every cell widget
    // under the same viewport. Without a group for each row, picking a side for one arrow would
    // clear the picks of the others.
    auto* group = new QButtonGroup(this);
    QRadioButton* file = VersionButton(choice.file, arrow);
    QRadioButton* window = VersionButton(choice.window, arrow);
    group->addButton(file, 0);
    group->addButton(window, 1);
    // Starts each row with a pick, so that checkedId is 0 or 1 and not the -1 of an empty group.
    window->setChecked(true);
    table_->setCellWidget(row, 1, file);
    table_->setCellWidget(row, 2, window);
    rows_.push_back(group);
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* allFile = buttons->addButton(
      QCoreApplication::translate("ArrowChoiceDialog", "すべて%1の方").arg(choice.fileSide),
      QDialogButtonBox::ActionRole);
  QPushButton* allWindow = buttons->addButton(
      QCoreApplication::translate("ArrowChoiceDialog", "すべて%1の方").arg(choice.windowSide),
      QDialogButtonBox::ActionRole);
  buttons->addButton(QCoreApplication::translate("ArrowChoiceDialog", "選んだ方で保存"),
                     QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("ArrowChoiceDialog", "キャンセル"),
                     QDialogButtonBox::RejectRole);
  connect(allFile, &QPushButton::clicked, this, [this] { PickAll(false); });
  connect(allWindow, &QPushButton::clicked, this, [this] { PickAll(true); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(520, 360);
}

std::vector<bool> ArrowChoiceDialog::windowPicked() const {
  std::vector<bool> picked;
  for (const QButtonGroup* row : rows_) picked.push_back(row->checkedId() == 1);
  return picked;
}

void ArrowChoiceDialog::PickAll(bool window) {
  // The exclusive group unchecks the other side. Single rows can still be changed afterwards, as
  // these buttons do not close the dialog.
  for (QButtonGroup* row : rows_) row->button(window ? 1 : 0)->setChecked(true);
}
