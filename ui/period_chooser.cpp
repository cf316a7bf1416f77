#include "ui/period_chooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// A date typed as digits: a click selects the part of the date under it (year, month or
// day), so that the digits typed take its place, and the box moves on to the next part when
// one is full. Without the selection, a full part refuses another digit.
class DateBox : public QDateEdit {
 public:
  DateBox(QWidget* parent, const QString& name) : QDateEdit(parent) {
    setObjectName(name);
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
  }

 protected:
  // The text's own box takes the click and puts the cursor; then the part is selected,
  // unless the click dragged a selection of its own.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        !lineEdit()->hasSelectedText())
      setSelectedSection(currentSection());
    return QDateEdit::eventFilter(watched, event);
  }
};

}  // namespace

PeriodChooser::PeriodChooser(QWidget* parent)
    : QWidget(parent),
      choices_(new QComboBox(this)),
      from_(new DateBox(this, QStringLiteral("from"))),
      to_(new DateBox(this, QStringLiteral("to"))) {
  choices_->addItems({QCoreApplication::translate("PeriodChooser", "今月"),
                      QCoreApplication::translate("PeriodChooser", "直近30日"),
                      QCoreApplication::translate("PeriodChooser", "今年"),
                      QCoreApplication::translate("PeriodChooser", "全期間"),
                      QCoreApplication::translate("PeriodChooser", "期間指定")});
  choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(choices_);
  row->addWidget(from_);
  row->addWidget(new QLabel(QCoreApplication::translate("PeriodChooser", "〜"), this));
  row->addWidget(to_);
  row->addStretch();
  connect(choices_, &QComboBox::currentIndexChanged, this, [this] {
    ShowPeriod();
    emit changed();
  });
  connect(from_, &QDateEdit::dateChanged, this, [this] { DateEdited(from_); });
  connect(to_, &QDateEdit::dateChanged, this, [this] { DateEdited(to_); });
}

void PeriodChooser::SetContext(QDate shownMonth, QDate today, Period recorded) {
  shownMonth_ = shownMonth;
  today_ = today;
  recorded_ = recorded;
  choices_->setItemText(ShownMonth, QCoreApplication::translate("PeriodChooser", "今月（%1年%2月）")
                                        .arg(shownMonth.year())
                                        .arg(shownMonth.month()));
  ShowPeriod();
}

Period PeriodChooser::period() const {
  switch (choices_->currentIndex()) {
    case ShownMonth:
      return {shownMonth_, shownMonth_.addMonths(1).addDays(-1)};
    case Last30Days:
      return {today_.addDays(-29), today_};
    case ThisYear:
      return {QDate(today_.year(), 1, 1), today_};
    case WholeHistory:
      return recorded_;
    default:
      return {from_->date(), to_->date()};
  }
}

void PeriodChooser::ShowPeriod() {
  const bool typed = choices_->currentIndex() == TwoDates;
  from_->setEnabled(typed);
  to_->setEnabled(typed);
  if (typed) return;  // the dates stay as they were shown, to be changed from there
  const Period shown = period();
  const QSignalBlocker blockFrom(from_);
  const QSignalBlocker blockTo(to_);
  from_->setDate(shown.first.isValid() ? shown.first : today_);
  to_->setDate(shown.last.isValid() ? shown.last : today_);
}

void PeriodChooser::DateEdited(QDateEdit* edited) {
  // The other date follows, so that the first never comes after the last.
  QDateEdit* other = edited == from_ ? to_ : from_;
  if (from_->date() > to_->date()) {
    const QSignalBlocker block(other);
    other->setDate(edited->date());
  }
  emit changed();
}
