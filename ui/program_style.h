#pragma once

#include <QProxyStyle>

// The Fusion style, with the calendar's month arrows read when they are first drawn and
// only at the size drawn: Fusion reads all three sizes of both arrows as the calendar is
// made, which cost a tenth of the start-up. What is drawn stays Fusion's own.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
