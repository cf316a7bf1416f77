/*
 * Builds the legends as HTML whose dots take their colours from the drawing code's constants, so
 * no colour is written out a second time here.
 */
#include "report/positions_legend.h"

#include <QCoreApplication>

#include "drawing/positions_picture.h"

namespace {

// Both arguments are put in at once, so a "%1" inside name would stay as it is.
QString Dot(QColor colour, const QString& name) {
  return QStringLiteral("<span style=\"color:%1\">●</span>%2").arg(colour.name(), name);
}

}  // namespace

QString PositionsLegendHtml() {
  return Dot(HitDotColour, QCoreApplication::translate("PositionsLegend", "的中　")) +
         Dot(MissDotColour, QCoreApplication::translate("PositionsLegend", "外れ　")) +
         Dot(NotEnteredDotColour, QCoreApplication::translate("PositionsLegend", "未入力")) +
         QCoreApplication::translate("PositionsLegend", "<br>＋ 中心　○ ばらつき（半数が入る円）");
}

// The colour goes in after translation, so a translation has to keep %1.
QString CentresLegendHtml() {
  return QCoreApplication::translate(
             "PositionsLegend",
             "<span style=\"color:%1\">●</span> 月ごとの中心（古い月ほど薄く）"
             "<br>◎ 最新の月の中心<br>○ 最新の月のばらつき（半数が入る円）")
      .arg(CentreTrailColour.name());
}
