#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window), work_(std::move(work)) {
  window.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // The window's own paint comes before its children's, which the next turn follows.
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      work_();
      deleteLater();
    });
  }
  return QObject::eventFilter(watched, event);
}
