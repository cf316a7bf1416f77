// The hit-entry grid: eight rounds of four arrows, scrolled through the day's 50 rounds.
#include <QFrame>
#include <QScrollBar>

#include "ui/form1.h"
#include "ui/picture_view.h"

// Places the grid picture and its scroll bar; a click on the picture sets DayModified, so the next
// SaveIfModified writes the day, while scrolling leaves that flag alone.
void TForm1::CreateHitGridPage() {
  Bevel4 = new QFrame(TabSheet1);
  Bevel4->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel4->setGeometry(6, 6, 405, 211);
  HitImage = new PictureView(TabSheet1);
  HitImage->setGeometry(8, 8, 401, 209);
  HitImage->setCursor(Qt::PointingHandCursor);
  ScrollBar = new QScrollBar(Qt::Horizontal, TabSheet1);
  ScrollBar->setGeometry(7, 219, 404, 16);
  // 50 rounds less the 8 in view leave 42 steps; the right end, 42, stands for rounds 1 to 8.
  ScrollBar->setRange(0, 42);
  ScrollBar->setPageStep(1);
  ScrollBar->setValue(42);
  connect(ScrollBar, &QScrollBar::valueChanged, this, &TForm1::ScrollBarChange);
  connect(HitImage, &PictureView::clicked, this, &TForm1::HitImageClick);
}

void TForm1::RedrawHitImage() {}

void TForm1::ScrollBarChange() { RedrawHitImage(); }

void TForm1::HitImageClick(QPoint) { record_.DayModified = true; }
