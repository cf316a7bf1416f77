#include "ui/period_chooser.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QDateEdit* DateBox(QWidget* parent, const QString& name) {
  auto* box = new QDateEdit(parent);
  box->setObjectName(name);
  box->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  box->setCalendarPopup(true);
  return box;
}

}  // namespace

PeriodChooser::PeriodChooser(QWidget* parent)
    : QWidget(parent),
      choices_(new QComboBox(this)),
      from_(DateBox(this, QStringLiteral("from"))),
      to_(DateBox(this, QStringLiteral("to"))) {
  choices_->addItems({QStringLiteral("今月"), QStringLiteral("直近30日"), QStringLiteral("今年"),
                      QStringLiteral("全期間"), QStringLiteral("期間指定")});
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(choices_);
  row->addWidget(from_);
  row->addWidget(new QLabel(QStringLiteral("〜"), this));
  row->addWidget(to_);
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
