/*
 * Opens the real message boxes, save dialog and context menu, and checks their Japanese texts and
 * where the boxes stand on the screen. The dialogs block their caller, so WhileOpen queues an
 * inspection that runs inside the dialog's own event loop and then rejects it. The fixture
 * supplies a started window as parent, while the QtDesktopServices under test is created
 * separately in the tests that need it.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/ui/window_fixture.h"
#include "ui/main_windows.h"
#include "ui/qt_desktop_services.h"

namespace {

// Runs look on the box or dialog that ask() opens, once it shows, then closes it.
void WhileOpen(const std::function<void()>& ask, const std::function<void(QDialog*)>& look) {
  bool looked = false;
  // Queued before ask() is called, because ask() returns only once the dialog is closed. The timer
  // fires as soon as the dialog's event loop starts.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Without a modal dialog, looked stays false and the check at the end fails, so a box that
    // never opened can't pass unnoticed.
    if (dialog == nullptr) return;
    look(dialog);
    looked = true;
    // Reached even when a check inside look fails, since such a failure only leaves look itself;
    // otherwise ask() would go on waiting.
    dialog->reject();
  });
  ask();
  QVERIFY(looked);
}

QPoint ScreenCentre() { return QApplication::primaryScreen()->availableGeometry().center(); }

// Whether a box stands nearer to one point than to another.
bool NearerTo(const QWidget* box, QPoint nearer, QPoint farther) {
  const QPoint centre = box->frameGeometry().center();
  // Compares |dx| + |dy|: a box centred at 500,400 is 30 away from 510,420. Equal distances give
  // false.
  return (centre - nearer).manhattanLength() < (centre - farther).manhattanLength();
}

}  // namespace

class QtDesktopServicesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void boxesSpeakJapanese();
  void saveDialogSpeaksJapanese();
  void commentBoxMenuSpeaksJapanese();
  void alreadyOpenBoxOnTheScreen();
  void boxOfTheShownWindowOnIt();
};

void QtDesktopServicesTest::boxesSpeakJapanese() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QtDesktopServices desktop;
  // Rejecting the box has to count as No, hence the negation.
  WhileOpen([&] { QVERIFY(!desktop.AskYesNo(fixture.form.get(), "削除確認", "削除しますか？")); },
            [](QDialog* dialog) {
              auto* box = qobject_cast<QMessageBox*>(dialog);
              QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
              QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
            });
}

void QtDesktopServicesTest::saveDialogSpeaksJapanese() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QtDesktopServices desktop;
  WhileOpen(
      [&] {
        // A cancelled dialog yields no file name, which tests as false here.
        QVERIFY(!desktop.AskSaveFileName(fixture.form.get(), "CSVファイル(*.csv)", "日ごと.csv"));
      },
      [](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files != nullptr);
        QStringList texts;
        // Hidden controls are left out, so a text counts only if the user can see it.
        for (const QWidget* control : files->findChildren<QWidget*>())
          if (control->isVisible()) {
            if (const auto* label = qobject_cast<const QLabel*>(control))
              texts.append(label->text());
            if (const auto* button = qobject_cast<const QPushButton*>(control))
              texts.append(button->text());
          }
        // A text also passes with (&S) appended, the access key that a save button may carry.
        for (const QString& shown :
             QStringList{"アドレス:", "ファイル名(&N):", "ファイルの種類:", "保存", "キャンセル"})
          QVERIFY2(texts.contains(shown) || texts.contains(shown + QStringLiteral("(&S)")),
                   qPrintable(shown + u'|' + texts.join(u'|')));
      });
}

void QtDesktopServicesTest::commentBoxMenuSpeaksJapanese() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // The caller owns the menu that createStandardContextMenu returns, so it is held in a
  // unique_ptr.
  std::unique_ptr<QMenu> menu(fixture.form->TabSheet3->Memo->createStandardContextMenu());
  QStringList actions;
  // A menu text may carry its shortcut after a tab, as in "コピー(&C)\tCtrl+C"; only the part before
  // the tab is compared.
  for (const QAction* action : menu->actions()) actions.append(action->text().section(u'\t', 0, 0));
  for (const QString& action : QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)",
                                           "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"})
    QVERIFY2(actions.contains(action), qPrintable(action + u'|' + actions.join(u'|')));
}

// The start-up's box about a record another window has open comes before the main window
// shows: on the screen's middle, not about the corner where the window has not yet stood.
void QtDesktopServicesTest::alreadyOpenBoxOnTheScreen() {
  WindowFixture first;
  QVERIFY(first.Start());
  QtDesktopServices desktop;
  // Uses the same application folder as the first window, which is still open and holds the
  // record, so FormCreate has to refuse.
  MainWindows second = MakeMainWindows(first.applicationFolder(), first.today, desktop);
  WhileOpen([&] { QVERIFY(!second.form->FormCreate()); },
            [&](QDialog* dialog) {
              QVERIFY(qobject_cast<QMessageBox*>(dialog)->text().contains(
                  QStringLiteral("すでに別のカゼノキのウィンドウで開かれています")));
              QVERIFY(!second.form->isVisible());
              QVERIFY(NearerTo(dialog, ScreenCentre(), second.form->geometry().center()));
            });
}

// A box of the window shown, wherever it was moved to, stands on it.
void QtDesktopServicesTest::boxOfTheShownWindowOnIt() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // In the corner the window's centre is well away from the screen's, so the two possible places
  // for the box can be told apart.
  fixture.form->move(0, 0);
  QtDesktopServices desktop;
  WhileOpen([&] { desktop.ShowError(fixture.form.get(), "ファイル x は開けません"); },
            [&](QDialog* dialog) {
              QVERIFY(NearerTo(dialog, fixture.form->geometry().center(), ScreenCentre()));
            });
}

QTEST_MAIN(QtDesktopServicesTest)
#include "test_qt_desktop_services.moc"
