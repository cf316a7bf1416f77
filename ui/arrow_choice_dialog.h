#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <vector>

#include "practice/day_record.h"

class QButtonGroup;
class QTableWidget;

// The arrows of one day that two versions changed each their own way: its file and the
// window's entries, or its file and a conflict copy.
struct ArrowChoice {
  QDate date;
  DayRecord file;
  DayRecord window;
  std::vector<int> arrows;  // 0..199, in shooting order
  QString fileSide = QCoreApplication::translate("ArrowChoiceDialog", "ファイル");
  QString windowSide = QCoreApplication::translate("ArrowChoiceDialog", "このウィンドウ");
};

// Shows both versions of each arrow of a choice side by side, each a result with its
// position; the user keeps one side for all or picks each arrow.
class ArrowChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ArrowChoiceDialog(const ArrowChoice& choice, QWidget* parent = nullptr);

  // For each arrow of the choice, true where the window's side is picked.
  std::vector<bool> windowPicked() const;
  // Picks one side for every arrow.
  void PickAll(bool window);

  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* const table_;
  std::vector<QButtonGroup*> rows_;
};

// How one version of an arrow reads in the dialog: "× (120, 160)", "○ 位置なし", with
// "非表示" where its mark is not shown.
QString ArrowVersionText(const DayRecord& record, int arrow);
