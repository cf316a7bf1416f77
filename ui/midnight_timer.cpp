#include "ui/midnight_timer.h"

MidnightTimer::MidnightTimer(QObject* parent, Clock clock)
    : QObject(parent), clock_(std::move(clock)) {
  timer_.setSingleShot(true);
  // A coarse timer may be minutes late on a wait of hours.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &MidnightTimer::Wake);
  today_ = clock_().date();
  WaitForMidnight();
}

void MidnightTimer::WaitForMidnight() {
  const QDateTime now = clock_();
  const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
  timer_.start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(midnight))));
}

void MidnightTimer::Wake() {
  // A timer that fires a little early finds the old day still running, and waits again.
  const QDate today = clock_().date();
  if (today != today_) {
    today_ = today;
    emit newDay(today);
  }
  WaitForMidnight();
}
