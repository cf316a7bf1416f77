#pragma once

#include <QProxyStyle>

// Lays out the main window's page control as the window is drawn: tabs 23 pixels
// high, pages inset 4 pixels from the control's left, right and bottom edges.
class PageControlStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
};
