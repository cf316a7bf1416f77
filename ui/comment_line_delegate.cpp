/*
 * Paints a cell's text on one line with the found places highlighted. paint() lets the style draw
 * the cell without text, finds the places in the model's raw string, takes a start from ShownFrom,
 * elides the right end and shifts each place into the shown string. Places are indexes into the
 * raw string, so a replacement made before drawing must keep its length.
 */
#include "ui/comment_line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "practice/comment_search.h"

namespace {

constexpr QChar LineBreakMark(u'⏎');
constexpr QChar Ellipsis(u'…');

// Where the cell's text begins: at its start when the first place fits from there, else a
// little before the place, so that the place begins in the first third of the cell.
qsizetype ShownFrom(const QString& text, const std::vector<TextSpan>& places,
                    const QFontMetrics& metrics, int width) {
  if (places.empty()) return 0;
  const TextSpan& place = places.front();
  const int ellipsis = metrics.horizontalAdvance(Ellipsis);
  // Room for an ellipsis is kept because elidedText may need one right after the place.
  if (metrics.horizontalAdvance(text.first(place.start + place.length)) + ellipsis <= width)
    return 0;
  qsizetype from = place.start;
  // Takes in context while it and the ellipsis fit a third of the cell. With width 300, an
  // ellipsis of 10 and 9-pixel characters, ten fit (90 + 10 = 100) and an eleventh does not.
  while (from > 0 &&
         metrics.horizontalAdvance(text.sliced(from - 1, place.start - from + 1)) + ellipsis <=
             width / 3)
    --from;
  // A start between the halves of a surrogate pair would show a broken character, so the high half
  // is taken in too.
  if (from > 0 && text.at(from).isLowSurrogate()) --from;
  return from;
}

}  // namespace

const QColor CommentLineDelegate::Marker(255, 221, 87);

void CommentLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // As the model holds them: the item's text has its line breaks turned into separators.
  const QString lines = index.data(Qt::DisplayRole).toString();
  item.text.clear();  // the style draws the cell, this the text
  const QWidget* widget = item.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                         .adjusted(margin, 0, -margin, 0);
  const QFontMetrics& metrics = item.fontMetrics;
  const std::vector<TextSpan> places = PlacesIn(lines, searched_);
  // One mark for one break: the places stand where they stood.
  const QString text = QString(lines).replace(u'\n', LineBreakMark);
  const qsizetype from = ShownFrom(text, places, metrics, room.width());
  const QString lead = from > 0 ? QString(Ellipsis) : QString();
  const QString shown = metrics.elidedText(lead + text.sliced(from), Qt::ElideRight, room.width());

  QList<QTextLayout::FormatRange> marked;
  for (const TextSpan& place : places) {
    // From text to shown positions: with from 40 and a lead of 1, a place at 45 of length 3 covers
    // 6 to 9. One cut by the elision is marked through the ellipsis; one starting past the shown
    // text is skipped.
    const qsizetype start = std::max<qsizetype>(place.start - from + lead.size(), lead.size());
    const qsizetype end = std::min(place.start + place.length - from + lead.size(), shown.size());
    if (end <= start) continue;
    QTextLayout::FormatRange range{int(start), int(end - start), {}};
    range.format.setBackground(Marker);
    range.format.setForeground(QColor(Qt::black));
    marked.append(range);
  }
  QTextLayout layout(shown, item.font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  painter->save();
  const QPalette::ColorGroup group =
      item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  painter->setPen(item.palette.color(
      group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setClipRect(room);
  layout.draw(painter, QPointF(room.left(), room.top() + (room.height() - metrics.height()) / 2),
              marked);
  painter->restore();
}

QSize CommentLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // A line break would make the default hint more than one line high, so the height comes from
  // column 0; the width stays this cell's.
  size.setHeight(QStyledItemDelegate::sizeHint(option, index.siblingAtColumn(0)).height());
  return size;
}
