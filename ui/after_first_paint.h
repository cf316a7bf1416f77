#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs work once, on the event loop's turn after the window first painted itself: what the
// first look at the window does not show (a page behind another, the day's backup) waits
// for it, so that the window is there sooner. Belongs to the window, and goes with it.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> work);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> work_;
};
