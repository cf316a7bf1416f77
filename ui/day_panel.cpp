/*
 * Builds a panel of labels, separators and buttons at fixed pixel positions. The constructor
 * creates the children with the panel as parent, so Qt deletes them with it, and ShowStatistics
 * later replaces the captions of the four figure labels. No button is connected here.
 */
#include "ui/day_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"

namespace {

QPushButton* PlaceButton(QWidget* parent, const QString& caption, int y) {
  auto* button = new QPushButton(caption, parent);
  // At 25 pixels high and 32 apart (120, 152, 184), the report buttons leave gaps of 7.
  button->setGeometry(8, y, 145, 25);
  // In a dialog, Enter would press an auto-default button that has the focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The figures in these captions are placeholders until ShowStatistics runs.
DayPanel::DayPanel(QWidget* parent)
    : QFrame(parent),
      Bevel2(PlaceSunkenBox(this, 32, 8, 105, 97)),
      ResaltLabel(PlaceLabel(this, QCoreApplication::translate("DayPanel", "今日の成績"), 56, 16)),
      AllLabel(PlaceLabel(this, QCoreApplication::translate("DayPanel", "総本数：200本"), 48, 37)),
      HitLabel(PlaceLabel(this, QCoreApplication::translate("DayPanel", "的中数：200本"), 48, 53)),
      NotHittingLabel(
          PlaceLabel(this, QCoreApplication::translate("DayPanel", "外れ数：0本"), 48, 69)),
      PercentLabel(
          PlaceLabel(this, QCoreApplication::translate("DayPanel", "的中率：0％"), 48, 85)),
      Bevel(PlaceSeparator(this, 8, 112, 145)),
      print(PlaceButton(this, QCoreApplication::translate("DayPanel", "成績を印刷用に表示"), 120)),
      toHTML(
          PlaceButton(this, QCoreApplication::translate("DayPanel", "成績をHTML形式で保存"), 152)),
      PrintSetup(
          PlaceButton(this, QCoreApplication::translate("DayPanel", "印刷表示＆保存設定"), 184)),
      Bevel5(PlaceSeparator(this, 8, 216, 145)),
      Erase(PlaceButton(this, QCoreApplication::translate("DayPanel", "今日のデータを削除"), 224)),
      Bevel1(PlaceSeparator(this, 8, 256, 145)),
      Label1(PlaceLabel(
          this, QCoreApplication::translate("DayPanel", "カゼノキ　v.%1").arg(KAZENOKI_VERSION), 32,
          268)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Erase->setEnabled(false);  // until a day with a file is opened
}

void DayPanel::ShowStatistics(const DayStatistics& statistics) {
  const DayStatisticsTexts texts = StatisticsTexts(statistics);
  // SetCaption also fits a visible label to its new text; setText alone could leave a longer
  // figure cut off.
  SetCaption(AllLabel, texts.all);
  SetCaption(HitLabel, texts.hits);
  SetCaption(NotHittingLabel, texts.misses);
  SetCaption(PercentLabel, texts.percent);
}
