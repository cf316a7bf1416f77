#include "ui/comment_line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "practice/comment_search.h"

namespace {

constexpr QChar LineBreakMark(u'⏎');
constexpr QChar Ellipsis(u'…');

// Where the cell's text begins in lines: 0 when the first place fits from the start, else a
// little before the place, so that it stands in the first third of the cell.
qsizetype ShownFrom(const QString& lines, const std::vector<TextSpan>& places,
                    const QFontMetrics& metrics, int width) {
  if (places.empty()) return 0;
  const qsizetype placeEnd = places.front().start + places.front().length;
  const int ellipsis = metrics.horizontalAdvance(Ellipsis);
  if (metrics.horizontalAdvance(lines.first(placeEnd)) + ellipsis <= width) return 0;
  qsizetype from = places.front().start;
  while (from > 0 && metrics.horizontalAdvance(lines.sliced(from - 1, places.front().start - from + 1)) +
                             ellipsis <=
                         width / 3)
    --from;
  if (from > 0 && lines.at(from).isLowSurrogate()) --from;
  return from;
}

}  // namespace

const QColor CommentLineDelegate::Marker(255, 221, 87);

void CommentLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString lines = item.text;
  item.text.clear();  // the style draws the cell, this the text
  const QWidget* widget = item.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                         .adjusted(margin, 0, -margin, 0);
  const QFontMetrics& metrics = item.fontMetrics;
  const std::vector<TextSpan> places = PlacesIn(lines, searched_);
  const qsizetype from = ShownFrom(lines, places, metrics, room.width());
  const QString lead = from > 0 ? QString(Ellipsis) : QString();
  const QString shown = metrics.elidedText(
      lead + QString(lines).sliced(from).replace(u'\n', LineBreakMark), Qt::ElideRight,
      room.width());

  QList<QTextLayout::FormatRange> marked;
  for (const TextSpan& place : places) {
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
  painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected
                                                ? QPalette::HighlightedText
                                                : QPalette::Text));
  painter->setClipRect(room);
  layout.draw(painter, QPointF(room.left(), room.top() + (room.height() - metrics.height()) / 2),
              marked);
  painter->restore();
}
