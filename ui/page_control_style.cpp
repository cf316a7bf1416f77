/*
 * Places a tab widget's tab bar, pane and pages at fixed offsets and leaves the other elements and
 * metrics to the base style.
 */
#include "ui/page_control_style.h"

#include <QStyleOption>

namespace {
constexpr int TabsHeight = 23;
constexpr int Border = 4;
}  // namespace

QRect PageControlStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
  const QRect base = QProxyStyle::subElementRect(element, option, widget);
  const QRect whole = option->rect;
  switch (element) {
    case SE_TabWidgetTabBar:
      return QRect(base.left() + 2, 2, base.width(), TabsHeight - 2);
    case SE_TabWidgetTabPane:
      // For a 200 by 100 widget the pane starts at y 21 and the page area is 192 by 73 at (4, 23).
      return whole.adjusted(0, TabsHeight - 2, 0, 0);
    case SE_TabWidgetTabContents:
      return whole.adjusted(Border, TabsHeight, -Border, -Border);
    default:
      return base;
  }
}

int PageControlStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (metric == PM_TabBarTabVSpace) return 6;
  return QProxyStyle::pixelMetric(metric, option, widget);
}
