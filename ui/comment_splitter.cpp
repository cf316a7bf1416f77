/*
 * Turns drags of the bar and resizes of the parent into geometry for the bar and the control below
 * it. A press fills drag_ and shows the line, moves record accepted heights there, and the release
 * applies the last one. AlignToBottom does the placing for both paths, and moved() follows it
 * except during construction.
 */
#include "ui/comment_splitter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

namespace {

constexpr int BarHeight = 8;
constexpr int MinimumSize = 30;

// The moving line: a dark pattern over whatever lies below it.
QWidget* MakeDragLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  QPalette palette = line->palette();
  palette.setBrush(QPalette::Window, QBrush(Qt::black, Qt::Dense4Pattern));
  line->setPalette(palette);
  line->setAutoFillBackground(true);
  line->hide();
  return line;
}

}  // namespace

// parent must not be null. The line is its child, not the bar's, which would clip it to 8 pixels.
CommentSplitter::CommentSplitter(QWidget* resized, int sizeBelow, QWidget* parent)
    : QFrame(parent), resized_(resized), line_(MakeDragLine(parent)) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setCursor(Qt::SizeVerCursor);
  AlignToBottom(sizeBelow);
  parent->installEventFilter(this);
}

int CommentSplitter::TopFor(int sizeBelow) const {
  return parentWidget()->height() - sizeBelow - BarHeight;
}

void CommentSplitter::AlignToBottom(int sizeBelow) {
  const int width = parentWidget()->width();
  const int top = TopFor(sizeBelow);
  resized_->setGeometry(0, top + BarHeight, width, sizeBelow);
  setGeometry(0, top, width, BarHeight);
}

bool CommentSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    // The lower control keeps its height; the space above takes up the change.
    AlignToBottom(resized_->height());
    emit moved();
  }
  return false;
}

void CommentSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int size = resized_->height();
  drag_ = Drag{qRound(event->globalPosition().y()), size, size};
  line_->setGeometry(geometry());
  line_->raise();
  line_->show();
}

void CommentSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_) return;
  const int maximum = parentWidget()->height() - MinimumSize - BarHeight;
  // Global coordinates grow downwards: from 142, dragging up 20 pixels gives 162.
  int size = drag_->oldSize - (qRound(event->globalPosition().y()) - drag_->startY);
  // The minimum is applied last, so it wins when the parent is too low for both limits.
  size = std::max(MinimumSize, std::min(size, maximum));
  bool accept = true;
  emit canResize(size, accept);
  // A refused height leaves the line and newSize at the last accepted one.
  if (!accept) return;
  drag_->newSize = size;
  line_->move(0, TopFor(size));
}

void CommentSplitter::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_ || event->button() != Qt::LeftButton) return;
  line_->hide();
  AlignToBottom(drag_->newSize);
  drag_.reset();
  emit moved();
}
