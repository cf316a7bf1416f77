#pragma once

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;

// A period of days, both included.
struct Period {
  QDate first;
  QDate last;
  friend bool operator==(const Period&, const Period&) = default;
};

// Chooses the period of the analysis page: 今月 (the month the calendar shows, which it names:
// 今月（2026年12月）), 直近30日 (up to today), 今年 (from New Year's Day up to today), 全期間
// (the first to the last recorded day) or 期間指定 (two dates). The two date boxes show the
// period whatever the choice, and take input, typed or picked, for 期間指定 alone.
class PeriodChooser : public QWidget {
  Q_OBJECT
 public:
  enum Choice { ShownMonth, Last30Days, ThisYear, WholeHistory, TwoDates };

  explicit PeriodChooser(QWidget* parent = nullptr);

  // What the choices stand for: the first day of the calendar's month, today, and the
  // history's first and last recorded days (invalid for an empty history). Until it is given, the
  // chooser shows no period.
  void SetContext(QDate shownMonth, QDate today, Period recorded);
  // The chosen period; invalid dates for 全期間 of an empty history.
  Period period() const;

 signals:
  // The user chose another period.
  void changed();

 private:
  void ShowPeriod();
  void DateEdited(QDateEdit* edited);

  QComboBox* choices_;
  QDateEdit* from_;
  QDateEdit* to_;
  QDate shownMonth_;
  QDate today_;
  Period recorded_;
};
