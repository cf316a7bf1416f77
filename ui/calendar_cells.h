#pragma once

#include <QDate>
#include <QStyledItemDelegate>

class DayCalendar;

// Draws the month calendar's cells as the calendar's own delegate does, but for a day takes
// what it shows from the calendar's formats instead of asking its model: the model works the
// cell's whole text format out again for each of the seven things a delegate asks of it,
// which cost a twelfth of the window's first paint. Today's date wears a frame, drawn over
// whatever its cell shows (the selection, or a background given with setDateTextFormat).
class CalendarCells : public QStyledItemDelegate {
 public:
  CalendarCells(const DayCalendar& calendar, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // The day a cell of the page shows; invalid for the row of the days' names.
  QDate DateOfCell(int row, int column) const;
  // What the cell of date shows, as the calendar's model gives it to a delegate.
  void ShowDay(QStyleOptionViewItem& cell, QDate date) const;
  static bool DrawDay(const QStyle& style, const QStyleOptionViewItem& cell, QPainter* painter);

  const DayCalendar& calendar_;
};
