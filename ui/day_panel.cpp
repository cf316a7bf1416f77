#include "ui/day_panel.h"

#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"

namespace {

QPushButton* PlaceButton(QWidget* parent, const QString& caption, int y) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(8, y, 145, 25);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

DayPanel::DayPanel(QWidget* parent)
    : QFrame(parent),
      Bevel2(PlaceSunkenBox(this, 32, 8, 105, 97)),
      ResaltLabel(PlaceLabel(this, QStringLiteral("今日の成績"), 56, 16)),
      AllLabel(PlaceLabel(this, QStringLiteral("総本数：200本"), 48, 37)),
      HitLabel(PlaceLabel(this, QStringLiteral("的中数：200本"), 48, 53)),
      NotHittingLabel(PlaceLabel(this, QStringLiteral("外れ数：0本"), 48, 69)),
      PercentLabel(PlaceLabel(this, QStringLiteral("的中率：0％"), 48, 85)),
      Bevel(PlaceSeparator(this, 8, 112, 145)),
      print(PlaceButton(this, QStringLiteral("成績を印刷用に表示"), 120)),
      toHTML(PlaceButton(this, QStringLiteral("成績をHTML形式で保存"), 152)),
      PrintSetup(PlaceButton(this, QStringLiteral("印刷表示＆保存設定"), 184)),
      Bevel5(PlaceSeparator(this, 8, 216, 145)),
      Erase(PlaceButton(this, QStringLiteral("今日のデータを削除"), 224)),
      Bevel1(PlaceSeparator(this, 8, 256, 145)),
      Label1(PlaceLabel(this, QStringLiteral("カゼノキ　v." KAZENOKI_VERSION), 32, 268)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Erase->setEnabled(false);  // until a day with a file is opened
}

void DayPanel::ShowStatistics(const DayStatistics& statistics) {
  const DayStatisticsTexts texts = StatisticsTexts(statistics);
  SetCaption(AllLabel, texts.all);
  SetCaption(HitLabel, texts.hits);
  SetCaption(NotHittingLabel, texts.misses);
  SetCaption(PercentLabel, texts.percent);
}
