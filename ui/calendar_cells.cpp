#include "ui/calendar_cells.h"

#include <QApplication>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLayout>

#include "ui/day_calendar.h"

namespace {

// Apart from the selection's blue and the weekend's red numbers.
const QColor TodayFrame(204, 0, 0);

// The page's first row holds the days' names, the six below it the weeks.
constexpr int FirstWeekRow = 1;
constexpr int Weeks = 6;

}  // namespace

CalendarCells::CalendarCells(const DayCalendar& calendar, QObject* parent)
    : QStyledItemDelegate(parent), calendar_(calendar) {}

void CalendarCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const QDate date = DateOfCell(index.row(), index.column());
  if (!date.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell = option;
  cell.index = index;
  ShowDay(cell, date);
  const QWidget* view = option.widget;
  QStyle& style = view ? *view->style() : *QApplication::style();
  // The focus frame, a number cut short and the rest that a calendar's day rarely shows are
  // the style's own.
  const bool plain = !(cell.state & QStyle::State_HasFocus) && cell.direction == Qt::LeftToRight &&
                     cell.showDecorationSelected;
  if (!plain || !DrawDay(style, cell, painter))
    style.drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
  if (date != calendar_.today()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(TodayFrame);
  painter->setBrush(Qt::NoBrush);
  // Two pixels wide, inside the cell.
  painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
  painter->restore();
}

// As the style draws an item of a view that shows only a text, its selection over the whole
// item: the background, then the text centred in the item less the style's margin at either
// side, laid out once where the style lays it out five times to find where it goes. False,
// and nothing drawn, when the text is wider than that: the style cuts it short.
bool CalendarCells::DrawDay(const QStyle& style, const QStyleOptionViewItem& cell,
                            QPainter* painter) {
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
  const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(cell.direction);
  textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
  QTextLayout layout(cell.text, cell.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (line.naturalTextWidth() > textRect.width()) return false;

  painter->save();
  painter->setClipRect(cell.rect);
  style.drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
  QPalette::ColorGroup group =
      cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->setPen(cell.palette.color(
      group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect layoutRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                               layout.boundingRect().size().toSize(), textRect);
  layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
  painter->restore();
  return true;
}

// The week of the 1st begins the page, unless the 1st falls on the page's first column:
// then the week before it does.
QDate CalendarCells::DateOfCell(int row, int column) const {
  if (row < FirstWeekRow || row >= FirstWeekRow + Weeks || column < 0 || column >= 7) return {};
  const QDate first(calendar_.yearShown(), calendar_.monthShown(), 1);
  const int firstColumn = (first.dayOfWeek() - int(calendar_.firstDayOfWeek()) + 7) % 7;
  const int weekOfFirst = FirstWeekRow + (firstColumn == 0 ? 1 : 0);
  return first.addDays(7 * (row - weekOfFirst) + column - firstColumn);
}

// The day's format over the weekday's over the view's palette and font; a day outside the
// calendar's range on the window's colour, one of another month in grey.
void CalendarCells::ShowDay(QStyleOptionViewItem& cell, QDate date) const {
  const QWidget& view = *cell.widget;
  const QPalette::ColorGroup group = !view.isEnabled()        ? QPalette::Disabled
                                     : !view.isActiveWindow() ? QPalette::Inactive
                                                              : QPalette::Active;
  const QPalette palette = view.palette();
  QTextCharFormat format;
  format.setFont(view.font());
  format.setBackground(palette.brush(group, QPalette::Base));
  format.setForeground(palette.brush(group, QPalette::Text));
  format.merge(calendar_.weekdayTextFormat(Qt::DayOfWeek(date.dayOfWeek())));
  format.merge(calendar_.dateTextFormat(date));
  if (date < calendar_.minimumDate() || date > calendar_.maximumDate())
    format.setBackground(palette.brush(group, QPalette::Window));
  if (date.month() != calendar_.monthShown())
    format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));

  cell.font = format.font().resolve(cell.font);
  cell.fontMetrics = QFontMetrics(cell.font);
  cell.displayAlignment = Qt::AlignCenter;
  cell.palette.setBrush(QPalette::Text, QBrush(format.foreground().color()));
  cell.features |= QStyleOptionViewItem::HasDisplay;
  cell.text = displayText(date.day(), cell.locale);
  cell.backgroundBrush = QBrush(format.background().color());
  cell.styleObject = nullptr;
}
