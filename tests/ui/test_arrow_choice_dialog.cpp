/*
 * Checks the dialog that puts two versions of the same arrows side by side, one row per arrow and
 * a radio button per version. TwoArrows builds the input, Version fetches a button, and the tests
 * read the captions and then windowPicked, which holds true for a row where the second version is
 * chosen.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "common/recorded_days.h"
#include "common/ui/window_fixture.h"
#include "ui/arrow_choice_dialog.h"

class ArrowChoiceDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void bothVersionsSideBySide();
  void oneSideForAllOrEachArrow();
};

namespace {

// Arrow 2 of round 1 and arrow 3 of round 2, changed each their own way.
ArrowChoice TwoArrows() {
  // Indices count from 0 with four arrows to a round: 1 is round 1, arrow 2, and 6 = 4 + 2 is
  // round 2, arrow 3.
  return {QDate(2026, 12, 15),
          HandMadeDay("・○・・ ・・×").Shot(1, {164, 160}).Shot(6, {120, 100}, false).record(),
          HandMadeDay("・×・・ ・・失").record(),
          {1, 6},
          QStringLiteral("この日のファイル"),
          QStringLiteral("コピー")};
}

QRadioButton* Version(const ArrowChoiceDialog& dialog, int row, int column) {
  return qobject_cast<QRadioButton*>(dialog.table()->cellWidget(row, column));
}

}  // namespace

void ArrowChoiceDialogTest::bothVersionsSideBySide() {
  ArrowChoiceDialog dialog(TwoArrows());
  QCOMPARE(dialog.table()->rowCount(), 2);
  QCOMPARE(dialog.table()->horizontalHeaderItem(2)->text(), "コピー");
  QCOMPARE(dialog.table()->item(0, 0)->text(), "1立目 2本目");
  QCOMPARE(dialog.table()->item(1, 0)->text(), "2立目 3本目");
  QCOMPARE(Version(dialog, 0, 1)->text(), "○ (164, 160)");
  QCOMPARE(Version(dialog, 0, 2)->text(), "× 位置なし");
  QCOMPARE(Version(dialog, 1, 1)->text(), "× (120, 100) 非表示");
  QCOMPARE(Version(dialog, 1, 2)->text(), "失 位置なし");
}

void ArrowChoiceDialogTest::oneSideForAllOrEachArrow() {
  ArrowChoiceDialog dialog(TwoArrows());
  dialog.show();
  QCOMPARE(dialog.windowPicked(), (std::vector<bool>{true, true}));
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == "すべてこの日のファイルの方") QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(dialog.windowPicked(), (std::vector<bool>{false, false}));
  // The click lands by the left edge, on the button's mark; the centre of the cell may lie outside
  // its clickable area.
  QTest::mouseClick(Version(dialog, 1, 2), Qt::LeftButton, {}, QPoint(6, 6));
  QCOMPARE(dialog.windowPicked(), (std::vector<bool>{false, true}));
}

QTEST_MAIN(ArrowChoiceDialogTest)
#include "test_arrow_choice_dialog.moc"
