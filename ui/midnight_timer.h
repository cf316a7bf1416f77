#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

// Tells when a new day begins: at each local midnight, newDay brings the new date.
class MidnightTimer : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<QDateTime()>;
  explicit MidnightTimer(QObject* parent = nullptr, Clock clock = &QDateTime::currentDateTime);

 signals:
  void newDay(QDate today);

 private:
  void WaitForMidnight();
  void Wake();

  Clock clock_;
  QDate today_;
  QTimer timer_;
};
