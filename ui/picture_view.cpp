/*
 * Keeps a picture that a callback can fill on demand: Redraw() marks it stale, and the next paint
 * or read draws it.
 */
#include "ui/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background before painting, so the picture has to cover the widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureView::picture() {
  DrawIfStale();
  return picture_;
}

const QImage& PictureView::picture() const {
  DrawIfStale();
  return picture_;
}

void PictureView::Redraw() {
  stale_ = true;
  update();
}

void PictureView::DrawIfStale() const {
  if (!stale_) return;
  // Cleared before drawing, so that a callback reading picture() does not start itself again.
  stale_ = false;
  draw_(picture_);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture());
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void PictureView::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint position = event->position().toPoint();
  if (rect().contains(position)) emit clicked(position);
}
