#pragma once

#include <QString>

struct RestorePlan;

// What a restore would do, in the words of the backups dialog: a line of counts of the days
// it adds, changes and leaves as they are, then a line for each file it adds or changes,
// days by their dates and Setting.ini as the report settings:
//   追加 1日・変更 1日・そのまま 118日
//   追加　2026/11/30
//   変更　2026/12/15
//   変更　印刷表示＆保存設定
QString RestorePlanText(const RestorePlan& plan);
