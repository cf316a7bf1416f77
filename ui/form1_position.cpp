// The hit positions: where each arrow struck, clicked onto a picture of the target.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <array>

#include "drawing/canvas.h"
#include "drawing/position_marks.h"
#include "drawing/target_picture.h"
#include "ui/arrow_list.h"
#include "ui/arrow_undo.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/picture_view.h"

namespace {

constexpr int ListItemHeight = 12;
const QColor SelectedRed(255, 0, 0);

// Label texts for arNone, arHit, arMiss and arFault.
const std::array<QString, 4> ResultTexts{
    QStringLiteral("的中結果：(未入力)"), QStringLiteral("的中結果：○"),
    QStringLiteral("的中結果：×"), QStringLiteral("的中結果：失")};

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

}  // namespace

void TForm1::CreatePositionPage() {
  ListBox = new ArrowList(TabSheet2);
  ListBox->setGeometry(8, 8, 65, 401);
  ListBox->setItemDelegate(new FixedHeightDelegate(ListBox));
  ListBox->setUniformItemSizes(true);
  ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Bevel3 = new QFrame(TabSheet2);
  Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel3->setGeometry(79, 15, 332, 332);
  PointImage = new PictureView(TabSheet2);
  PointImage->setGeometry(80, 16, TargetPictureSize, TargetPictureSize);
  PointImage->SetDraw([this](QImage& picture) { DrawPointImage(picture); });
  HittingLabel = PlaceLabel(TabSheet2, ResultTexts[arNone], 80, 352);
  CheckBox = PlaceCheckBox(TabSheet2, QStringLiteral("この矢の的中を表示する"), {80, 368, 153, 17});
  CheckBox2 = PlaceCheckBox(TabSheet2, QStringLiteral("連続挿入モード"), {80, 384, 97, 17});
  CheckBox1 = PlaceCheckBox(TabSheet2, QStringLiteral("的中を数字で表示"), {248, 368, 113, 17});
  setTabOrder(ListBox, CheckBox);
  setTabOrder(CheckBox, CheckBox2);
  setTabOrder(CheckBox2, CheckBox1);
  connect(ListBox, &QListWidget::currentRowChanged, this, &TForm1::ListBoxClick);
  connect(CheckBox, &QCheckBox::toggled, this, &TForm1::CheckBoxClick);
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
  connect(PointImage, &PictureView::clicked, this, &TForm1::PointImageClick);
}

void TForm1::RedrawPointImage() {
  const int selected = ListBox->currentRow();
  const int result = record_.Hit[selected];
  // Other values come only from a hand-edited file; the label then keeps its text.
  if (result >= arNone && result <= arFault) SetCaption(HittingLabel, ResultTexts[result]);
  PointImage->Redraw();
}

void TForm1::DrawPointImage(QImage& picture) {
  if (BufferImage.isNull()) BufferImage = DrawTargetPicture();
  picture = BufferImage;
  const int selected = ListBox->currentRow();
  const bool asNumbers = CheckBox1->isChecked();
  Canvas canvas(picture);
  DrawPositionMarks(canvas, record_, asNumbers);
  canvas.SetColors(SelectedRed);
  if (record_.HasShownPosition(selected)) DrawPositionMark(canvas, record_, selected, asNumbers);
}

void TForm1::PointImageClick(QPoint position) {
  const int selected = ListBox->currentRow();
  const ArrowPosition before = ArrowPosition::Of(record_, selected);
  record_.DayModified = true;
  record_.HittingShow[selected] = true;
  CheckBox->setChecked(true);
  record_.HittingX[selected] = position.x();
  record_.HittingY[selected] = position.y();
  // Moved by code: the show box stays ticked whatever the next arrow's flag holds.
  if (CheckBox2->isChecked() && selected < ArrowCount - 1) SelectArrow(selected + 1);
  RedrawPointImage();
  arrowUndo_->PositionChanged(selected, before, ListBox->currentRow());
}

void TForm1::ListBoxClick() {
  CheckBox->setChecked(record_.HittingShow[ListBox->currentRow()]);
  RedrawPointImage();
}

// Showing or hiding a mark is not an edit of the day.
void TForm1::CheckBoxClick() {
  record_.HittingShow[ListBox->currentRow()] = CheckBox->isChecked();
  RedrawPointImage();
}

void TForm1::CheckBox1Click() { RedrawPointImage(); }

void TForm1::ShowChangedPosition(int selectedArrow, bool showBoxTicked) {
  PageControl->setCurrentWidget(TabSheet2);
  SelectArrow(selectedArrow);
  {
    // The arrays are already as they should be; the box only shows them.
    const QSignalBlocker blocker(CheckBox);
    CheckBox->setChecked(showBoxTicked);
  }
  RedrawPointImage();
}
