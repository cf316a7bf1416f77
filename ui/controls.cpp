#include "ui/controls.h"

#include <QFrame>
#include <QLabel>

QLabel* PlaceLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(parent);
  label->move(x, y);
  SetCaption(label, text);
  return label;
}

void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  // Before the window is first shown, Qt sizes the label to its text as it shows it.
  if (label->window()->isVisible() || label->testAttribute(Qt::WA_Resized)) label->adjustSize();
}

QFrame* PlaceSunkenBox(QWidget* parent, int x, int y, int width, int height) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(x, y, width, height);
  return frame;
}

QFrame* PlaceSeparator(QWidget* parent, int x, int y, int width) {
  auto* line = new QFrame(parent);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(x, y, width, 2);
  return line;
}
