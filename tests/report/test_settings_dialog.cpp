/*
 * Operates the settings dialog with real clicks and key presses and checks its layout, focus,
 * radio buttons, closing and failed writes. DialogFixture gives each test a new application folder
 * with an empty data folder and collects error messages in a list instead of showing boxes.
 * Create() builds the dialog, which reads its settings at that moment, so whatever is to be found
 * on disk has to be there first. Failures are provoked by real obstacles: a folder or file in the
 * way, or a limit on file size.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "common/file_size_limit.h"
#include "common/files.h"
#include "report/form2.h"

namespace {

// A settings dialog on a temporary application folder that records its error boxes.
struct DialogFixture {
  DialogFixture() { QDir(folder.path()).mkdir(QStringLiteral("data")); }
  // The closing slash matters: settingsPath and the failing-write test append relative names
  // directly to this text.
  QString applicationFolder() const { return folder.path() + u'/'; }
  QString settingsPath() const { return applicationFolder() + QStringLiteral("data/Setting.ini"); }
  // May be called again to imitate the next start of the program. The earlier dialog is then
  // destroyed, so references from the previous call must no longer be used.
  TForm2& Create() {
    // The callback keeps a pointer to this fixture, which therefore must not move while a dialog
    // exists.
    form = std::make_unique<TForm2>(
        applicationFolder(), [this](QWidget*, const QString& message) { errors.append(message); });
    return *form;
  }

  QTemporaryDir folder;
  QStringList errors;
  // Declared last and so destroyed first, while the folder and the error list that its callback
  // uses still exist.
  std::unique_ptr<TForm2> form;
};

}  // namespace

class SettingsDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void layout();
  void firstShowFocusesCheckBox4AndNoKeyClosesIt();
  void radioButtonsFormOneGroup();
  void titleBarCloseKeepsStatesWithoutWriting();
  void failingWriteKeepsFileAndDialog_data();
  void failingWriteKeepsFileAndDialog();
};

void SettingsDialogTest::layout() {
  DialogFixture fixture;
  TForm2& form = fixture.Create();
  form.show();
  // Only after the window is exposed can its frame and its place on the screen be relied on.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.windowTitle(), QStringLiteral("設定"));
  QCOMPARE(form.size(), QSize(337, 145));
  // Equal limits mean that the window cannot be resized.
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  const QPoint centre = form.screen()->availableGeometry().center();
  // Two pixels of leeway cover the rounding when a width or height is halved.
  QVERIFY((form.frameGeometry().center() - centre).manhattanLength() <= 2);

  QCOMPARE(form.Label1->pos(), QPoint(8, 8));
  QCOMPARE(form.Label1->text(), QStringLiteral("出力する項目を選択してください。"));
  QCOMPARE(form.Label2->pos(), QPoint(8, 64));
  QCOMPARE(form.Label2->text(), QStringLiteral("的中位置の表示方法を選択してください。"));
  struct Control {
    QAbstractButton* button;
    QRect geometry;
    QString caption;
    bool ticked;
  };
  // CheckBox4 stands leftmost on the form but fifth in the tab order, so the table follows the tab
  // order and not the positions.
  const Control controls[] = {
      {form.CheckBox1, {104, 32, 73, 17}, QStringLiteral("的中結果"), true},
      {form.CheckBox2, {184, 32, 65, 17}, QStringLiteral("的中位置"), true},
      {form.CheckBox3, {272, 32, 57, 17}, QStringLiteral("コメント"), true},
      {form.Button1, {256, 112, 75, 25}, QStringLiteral("OK"), false},
      {form.CheckBox4, {16, 32, 73, 17}, QStringLiteral("的中情報"), true},
      {form.RadioButton1, {16, 88, 105, 17}, QStringLiteral("数字で表示する"), true},
      {form.RadioButton2, {128, 88, 89, 17}, QStringLiteral("点で表示する"), false},
  };
  for (const Control& control : controls) {
    QCOMPARE(control.button->geometry(), control.geometry);
    QCOMPARE(control.button->text(), control.caption);
    QCOMPARE(control.button->isChecked(), control.ticked);
    // The tab order is the order of this table.
    if (&control != std::end(controls) - 1)
      QCOMPARE(control.button->nextInFocusChain(), (&control + 1)->button);
  }
  QVERIFY(!form.Button1->isDefault());
  // An autoDefault button takes the Return key when it has the focus, even if it is not the
  // default, so both properties have to be off.
  QVERIFY(!form.Button1->autoDefault());
}

void SettingsDialogTest::firstShowFocusesCheckBox4AndNoKeyClosesIt() {
  DialogFixture fixture;
  TForm2& form = fixture.Create();
  form.show();
  // Until the window is active the application reports no focus widget.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), form.CheckBox4);
  // No button is the default or the cancel button.
  QTest::keyClick(&form, Qt::Key_Return);
  // Escape closes an ordinary QDialog, so staying visible is behaviour the form has to provide.
  QTest::keyClick(&form, Qt::Key_Escape);
  QVERIFY(form.isVisible());
  // Had a key acted as OK, the settings file would now exist.
  QVERIFY(!QFileInfo::exists(fixture.settingsPath()));
}

void SettingsDialogTest::radioButtonsFormOneGroup() {
  DialogFixture fixture;
  TForm2& form = fixture.Create();
  form.show();
  QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
  QVERIFY(!form.RadioButton1->isChecked());
  QVERIFY(form.RadioButton2->isChecked());
  // A second click on the chosen button must not clear it, or neither would be left ticked.
  QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
  QVERIFY(form.RadioButton2->isChecked());
  QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
  QVERIFY(form.RadioButton1->isChecked());
  QVERIFY(!form.RadioButton2->isChecked());
  QVERIFY(form.Settings().marksByNumber);
}

void SettingsDialogTest::titleBarCloseKeepsStatesWithoutWriting() {
  DialogFixture fixture;
  TForm2& form = fixture.Create();
  form.show();
  QTest::mouseClick(form.CheckBox3, Qt::LeftButton);
  QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
  // close() sends the same close event as the title bar does.
  QVERIFY(form.close());
  QVERIFY(!form.isVisible());
  QVERIFY(!QFileInfo::exists(fixture.settingsPath()));
  // Read from the closed dialog: it must report the two changed choices although nothing was
  // stored.
  const ReportSettings settings = form.Settings();
  QVERIFY(settings.information && settings.result && settings.position);
  QVERIFY(!settings.comment);
  QVERIFY(!settings.marksByNumber);

  // Showing the same dialog again must not reload the file, which would bring the defaults back.
  form.show();
  QVERIFY(!form.CheckBox3->isChecked());
  QVERIFY(form.RadioButton2->isChecked());
  // The next start reads what "OK" last stored: nothing, so the defaults.
  QVERIFY(fixture.Create().Settings().comment);
}

void SettingsDialogTest::failingWriteKeepsFileAndDialog_data() {
  QTest::addColumn<QString>("blocker");  // what stands in the way, a folder when it ends in "/"
  QTest::addColumn<bool>("diskFull");    // no file may grow beyond the blocker's size
  QTest::addColumn<QString>("cause");    // as the error names it
  QTest::newRow("a folder where Setting.ini should be")
      << "data/Setting.ini/" << false << "同じ名前のフォルダがあります";
  QTest::newRow("a file where data/ should be")
      << "data" << false << "フォルダの名前のところにファイルがあります";
  // The file holds 28 bytes and only the Comment key. OK has to add the six missing keys, so the
  // write passes the limit of 28.
  QTest::newRow("no room for more than the file has")
      << "data/Setting.ini" << true << "ファイルが大きすぎます";
}

void SettingsDialogTest::failingWriteKeepsFileAndDialog() {
  QFETCH(QString, blocker);
  QFETCH(bool, diskFull);
  QFETCH(QString, cause);
  DialogFixture fixture;
  const QString blockerPath = fixture.applicationFolder() + blocker;
  const QByteArray before = "; mine\r\n[Print]\r\nComment=1\r\n";
  if (blocker.endsWith(u'/')) {
    QVERIFY(QDir().mkpath(blockerPath));
  } else {
    // The fixture has already made data as a folder; it must go before a file can take that name.
    // For data/Setting.ini there is nothing to remove yet.
    QDir(blockerPath).removeRecursively();
    QFile file(blockerPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  TForm2& form = fixture.Create();
  form.show();
  QTest::mouseClick(form.CheckBox2, Qt::LeftButton);
  {
    // The optional switches the limit on only in the row that needs it, and the block ends it
    // right after the click, before the checks below.
    std::optional<FileSizeLimit> limit;
    if (diskFull) limit.emplace(before.size());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
  }
  // Exactly one message is expected. The cause is filled into the text before the path is joined
  // on, so a percent sign in the path would do no harm.
  QCOMPARE(fixture.errors, QStringList{fixture.settingsPath() +
                                       QStringLiteral(" に書き込めません（%1）").arg(cause)});
  // The dialog stays open with the changed tick, so the choice is not lost and OK can be pressed
  // again.
  QVERIFY(form.isVisible());
  QVERIFY(!form.CheckBox2->isChecked());
  QVERIFY(form.CheckBox3->isChecked());
  if (blocker.endsWith(u'/')) {
    // An empty folder also shows that no temporary file was left in it.
    QVERIFY(QDir(blockerPath).isEmpty());
  } else {
    QCOMPARE(ReadWholeFile(blockerPath), before);
  }
}

QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"
