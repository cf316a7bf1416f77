/*
 * Two event filters compete to start the work once: the window's first paint queues Run for the
 * next turn, while the page's show event calls it directly.
 */
#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work, QWidget* page)
    : QObject(&window), window_(window), page_(page), work_(std::move(work)) {
  window.installEventFilter(this);
  if (page != nullptr) page->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Paint) {
    // The window's own paint comes before its children's, which the next turn follows.
    window_.removeEventFilter(this);
    QTimer::singleShot(0, this, &AfterFirstPaint::Run);
  } else if (watched == page_ && event->type() == QEvent::Show) {
    Run();  // before the page paints
  }
  return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::Run() {
  // Empty once the work has been taken: if the page is shown between the paint and the queued
  // turn, the timer's later call ends here.
  if (!work_) return;
  window_.removeEventFilter(this);
  if (page_) page_->removeEventFilter(this);
  const std::function<void()> work = std::move(work_);
  work_ = nullptr;
  work();
  deleteLater();
}
