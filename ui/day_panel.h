#pragma once

#include <QFrame>

#include "practice/day_statistics.h"

class QLabel;
class QPushButton;

// The panel under the calendar: the open day's statistics, the report commands (print,
// toHTML, PrintSetup), the erase button and the version label. The buttons are handled by
// those who own what they do.
class DayPanel : public QFrame {
  Q_OBJECT
 public:
  explicit DayPanel(QWidget* parent = nullptr);

  // The four labels of the figures show these statistics.
  void ShowStatistics(const DayStatistics& statistics);

  QFrame* const Bevel2;
  QLabel* const ResaltLabel;
  QLabel* const AllLabel;
  QLabel* const HitLabel;
  QLabel* const NotHittingLabel;
  QLabel* const PercentLabel;
  QFrame* const Bevel;
  QPushButton* const print;
  QPushButton* const toHTML;
  QPushButton* const PrintSetup;
  QFrame* const Bevel5;
  QPushButton* const Erase;
  QFrame* const Bevel1;
  QLabel* const Label1;
};
