/*
 * Places arrows on the target picture and keeps the list, the show box, the label and the picture
 * in step with the open day. Edits go into the OpenDay, and drawing reads them back from its
 * record, so the page holds no positions of its own. The list's current row says which arrow every
 * handler acts on, which makes the order of selecting a row and ticking the show box matter. Code
 * that moves the selection does so silently and redraws itself or leaves that to its caller.
 */
#include "ui/hit_position_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <array>

#include "drawing/canvas.h"
#include "drawing/position_marks.h"
#include "drawing/target_picture.h"
#include "practice/number_text.h"
#include "practice/open_day.h"
#include "ui/controls.h"
#include "ui/picture_view.h"

namespace {

constexpr int ListItemHeight = 12;
const QColor SelectedRed(255, 0, 0);

// Label texts for arNone, arHit, arMiss and arFault.
const char* const ResultTexts[] = {QT_TRANSLATE_NOOP("HitPositionPage", "的中結果：(未入力)"),
                                   QT_TRANSLATE_NOOP("HitPositionPage", "的中結果：○"),
                                   QT_TRANSLATE_NOOP("HitPositionPage", "的中結果：×"),
                                   QT_TRANSLATE_NOOP("HitPositionPage", "的中結果：失")};

// Looks the text up unchecked, so result must lie between arNone and arFault; the translation is
// made at each call, as the table holds only source texts.
QString ResultText(int result) {
  return QCoreApplication::translate("HitPositionPage", ResultTexts[result]);
}

// Rows of one fixed height, whatever the font would ask for.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), ListItemHeight};
  }
};

QCheckBox* PlaceCheckBox(QWidget* parent, const QString& caption, QRect geometry) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

// 1本目 to 200本目.
QStringList ArrowNames() {
  const QString name = QCoreApplication::translate("HitPositionPage", "%1本目");
  QStringList names;
  for (int n = 1; n <= ArrowCount; ++n) names.append(name.arg(MakeItAString(n)));
  return names;
}

}  // namespace

HitPositionPage::HitPositionPage(OpenDay& day, QWidget* parent)
    : QWidget(parent),
      ListBox(new ArrowList(this)),
      Bevel3(new QFrame(this)),
      PointImage(new PictureView(this)),
      HittingLabel(PlaceLabel(this, ResultText(arNone), 80, 352)),
      CheckBox(PlaceCheckBox(
          this, QCoreApplication::translate("HitPositionPage", "この矢の的中を表示する"),
          {80, 368, 153, 17})),
      CheckBox2(PlaceCheckBox(this,
                              QCoreApplication::translate("HitPositionPage", "連続挿入モード"),
                              {80, 384, 97, 17})),
      CheckBox1(PlaceCheckBox(this,
                              QCoreApplication::translate("HitPositionPage", "的中を数字で表示"),
                              {248, 368, 113, 17})),
      day_(day) {
  ListBox->setGeometry(8, 8, 65, 401);
  ListBox->setItemDelegate(new FixedHeightDelegate(ListBox));
  ListBox->setUniformItemSizes(true);
  ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // In one insertion: the list lays itself out once, not after each item.
  ListBox->addItems(ArrowNames());
  // Row 0 is current before any handler is connected, so each handler finds a valid row to index
  // the record with.
  SelectArrow(0);
  Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel3->setGeometry(79, 15, 332, 332);
  PointImage->setGeometry(80, 16, TargetPictureSize, TargetPictureSize);
  PointImage->SetDraw([this](QImage& picture) { DrawPointImage(picture); });
  setTabOrder(ListBox, CheckBox);
  setTabOrder(CheckBox, CheckBox2);
  setTabOrder(CheckBox2, CheckBox1);
  connect(ListBox, &QListWidget::currentRowChanged, this, &HitPositionPage::ListBoxClick);
  connect(CheckBox, &QCheckBox::toggled, this, &HitPositionPage::CheckBoxClick);
  // The continuous insert box needs no handler: PointImageClick reads it at each click.
  connect(CheckBox1, &QCheckBox::toggled, this, &HitPositionPage::CheckBox1Click);
  connect(PointImage, &PictureView::clicked, this, &HitPositionPage::PointImageClick);
}

void HitPositionPage::RedrawPointImage() {
  const int selected = ListBox->currentRow();
  const int result = day_.record().Hit[selected];
  // Other values come only from a hand-edited file; the label then keeps its text.
  if (result >= arNone && result <= arFault) SetCaption(HittingLabel, ResultText(result));
  PointImage->Redraw();
}

void HitPositionPage::DrawPointImage(QImage& picture) {
  if (BufferImage.isNull()) BufferImage = DrawTargetPicture();
  // The copy shares its pixels until the canvas paints on it; only then does it get its own, and
  // BufferImage stays unmarked.
  picture = BufferImage;
  const int selected = ListBox->currentRow();
  const bool asNumbers = CheckBox1->isChecked();
  Canvas canvas(picture);
  DrawPositionMarks(canvas, day_.record(), asNumbers);
  canvas.SetColors(SelectedRed);
  // Drawn a second time, after all the others, so that the red mark lies on top where marks
  // overlap; a hidden one is left out here too.
  if (day_.record().HasShownPosition(selected))
    DrawPositionMark(canvas, day_.record(), selected, asNumbers);
}

void HitPositionPage::PointImageClick(QPoint position) {
  const int selected = ListBox->currentRow();
  // Taken before SetPosition overwrites it, since the signal hands on the old position.
  const ArrowPosition before = ArrowPosition::Of(day_.record(), selected);
  day_.SetPosition(selected, {position.x(), position.y(), true});
  // Must precede the move to the next arrow: a change of the box runs CheckBoxClick, which writes
  // the flag of the current row. With row 4 clicked, ticking after the move would show row 5
  // instead.
  CheckBox->setChecked(true);
  // Moved by code: the show box stays ticked whatever the next arrow's flag holds.
  if (CheckBox2->isChecked() && selected < ArrowCount - 1) SelectArrow(selected + 1);
  RedrawPointImage();
  emit positionEntered(selected, before, ListBox->currentRow());
}

void HitPositionPage::ListBoxClick() {
  CheckBox->setChecked(day_.record().HittingShow[ListBox->currentRow()]);
  // Needed even though CheckBoxClick redraws: when both arrows have the same flag, the box does
  // not change and its handler does not run.
  RedrawPointImage();
}

void HitPositionPage::CheckBoxClick() {
  day_.SetShown(ListBox->currentRow(), CheckBox->isChecked());
  RedrawPointImage();
}

void HitPositionPage::CheckBox1Click() { RedrawPointImage(); }

void HitPositionPage::ShowOpenedDay() {
  CheckBox1->setChecked(false);
  SelectArrow(0);
  // Comes after the selection, because CheckBoxClick may run and store the flag in the current
  // row; here it writes arrow 1's own flag back to it.
  CheckBox->setChecked(day_.record().HittingShow[0]);
}

void HitPositionPage::ShowChangedPosition(int selectedArrow, bool showBoxTicked) {
  SelectArrow(selectedArrow);
  {
    // The arrays are already as they should be; the box only shows them.
    const QSignalBlocker blocker(CheckBox);
    CheckBox->setChecked(showBoxTicked);
  }
  // Both changes above were made with signals blocked, so no handler has redrawn.
  RedrawPointImage();
}

void HitPositionPage::SelectArrow(int index) {
  const QSignalBlocker blocker(ListBox);
  ListBox->setCurrentRow(index);
}
