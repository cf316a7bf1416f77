// The hit positions: where each arrow struck, clicked onto a picture of the target.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/picture_view.h"

namespace {

QCheckBox* PlaceCheckBox(QWidget* parent, const QString& caption, QRect geometry) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

}  // namespace

void TForm1::CreatePositionPage() {
  ListBox = new QListWidget(TabSheet2);
  ListBox->setGeometry(8, 8, 65, 401);
  Bevel3 = new QFrame(TabSheet2);
  Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel3->setGeometry(79, 15, 332, 332);
  PointImage = new PictureView(TabSheet2);
  PointImage->setGeometry(80, 16, 329, 329);
  HittingLabel = PlaceLabel(TabSheet2, QStringLiteral("的中結果：(未入力)"), 80, 352);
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

void TForm1::RedrawPointImage() {}

void TForm1::PointImageClick(QPoint) { record_.DayModified = true; }

void TForm1::ListBoxClick() {}

void TForm1::CheckBoxClick() {}

void TForm1::CheckBox1Click() {}
