#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Runs work once, on the event loop's turn after the window first painted itself: what the
// first look at the window does not show (a page behind another, the day's backup) waits
// for it, so that the window is there sooner. Given the page that shows the work's result,
// the work is done as that page is shown, if that comes first. Belongs to the window, and
// goes with it.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> work, QWidget* page = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run();

  QWidget& window_;
  QPointer<QWidget> page_;
  std::function<void()> work_;
};
