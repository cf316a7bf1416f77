/*
 * Drives the settings form and the INI store against real files in temporary folders and compares
 * the bytes on disk afterwards. One table feeds settingsFile: the row's starting bytes are
 * written, the form is built from them, the row's clicks are made, then ticks, error messages and
 * final bytes are compared. The remaining tests use the store without a form, to see how a file
 * name becomes a path and what a write creates. Each test builds its own form or store, so they
 * depend on no order.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "practice/file_error.h"
#include "report/form2.h"
#include "report/tini_store.h"

namespace {

// What OK writes for the default ticks "111110": the four check boxes, then the two radio buttons,
// in the order in which missing keys are appended. It is also the starting file of the second-OK
// row and the tail of the appended-section row.
const QByteArray SevenLines =
    "[Print]\r\nInformation=1\r\nResult=1\r\nPosition=1\r\nComment=1\r\nNumber=1\r\nPoint=0\r\n";
const QByteArray AllKeysAppended =
    "Information=1\r\nResult=1\r\nPosition=1\r\nComment=1\r\nNumber=1\r\nPoint=0\r\n";

// The ticks of CheckBox4, CheckBox1, CheckBox2, CheckBox3, RadioButton1 and RadioButton2.
QString States(const TForm2& form) {
  QString states;
  // The list's type is spelled out because check boxes and radio buttons have different pointer
  // types, from which a bare braced list could not deduce one. The order here fixes each digit's
  // place: Information=0 gives "011110", Result=0 gives "101110".
  for (const QAbstractButton* button : std::initializer_list<const QAbstractButton*>{
           form.CheckBox4, form.CheckBox1, form.CheckBox2, form.CheckBox3, form.RadioButton1,
           form.RadioButton2})
    states += button->isChecked() ? u'1' : u'0';
  return states;
}

}  // namespace

class IniFileTest : public QObject {
  Q_OBJECT
 private slots:
  void settingsFile_data();
  void settingsFile();
  void nameResolution_data();
  void nameResolution();
  void emptyNameIsDerivedFromTheExecutable();
  void writeCreatesTheFileButNoFolder();
};

void IniFileTest::settingsFile_data() {
  QTest::addColumn<QByteArray>("before");  // null: no file
  QTest::addColumn<QString>("states");
  QTest::addColumn<bool>("untickComment");
  QTest::addColumn<bool>("pressOk");
  QTest::addColumn<QByteArray>("after");  // null: no file

  QTest::newRow("missing file: defaults, nothing created")
      << QByteArray() << "111110" << false << false << QByteArray();
  QTest::newRow("first OK: the seven lines")
      << QByteArray() << "111110" << false << true << SevenLines;
  QTest::newRow("second OK with コメント unticked: that value only")
      << SevenLines << "111110" << true << true
      << QByteArray(
             "[Print]\r\nInformation=1\r\nResult=1\r\nPosition=1\r\nComment=0\r\n"
             "Number=1\r\nPoint=0\r\n");
  // The byte \xff is not valid UTF-8, so this row fails if the file is decoded and encoded again
  // on the way. " Result = 0 " is rewritten without its blanks, and the missing keys go in after
  // Extra=x, before the blank line that ends the section.
  QTest::newRow("foreign sections, keys and comment lines kept in order")
      << QByteArray(
             "; \x83\x52\x83\x81\x83\x93\x83\x67\r\n[Other]\r\nkey=\xff\r\n\r\n"
             "[Print]\r\n; note\r\n Result = 0 \r\nExtra=x\r\n\r\n[Last]\r\nz=1\r\n")
      << "101110" << false << true
      << QByteArray(
             "; \x83\x52\x83\x81\x83\x93\x83\x67\r\n[Other]\r\nkey=\xff\r\n\r\n"
             "[Print]\r\n; note\r\nResult=0\r\nExtra=x\r\nInformation=1\r\nPosition=1\r\n"
             "Comment=1\r\nNumber=1\r\nPoint=0\r\n\r\n[Last]\r\nz=1\r\n");
  // The old text ends without a line break and uses a bare \n. The result has \r\n throughout, and
  // the break after a=b keeps [Print] from running into that line.
  QTest::newRow("missing section appended at the end")
      << QByteArray("[Other]\na=b") << "111110" << false << true
      << "[Other]\r\na=b\r\n" + SevenLines;
  QTest::newRow("names in other letter case found and kept")
      << QByteArray("[ print ]\r\nnumber=0\r\nPOINT=1\r\n") << "111101" << false << true
      << QByteArray(
             "[ print ]\r\nnumber=0\r\nPOINT=1\r\nInformation=1\r\nResult=1\r\n"
             "Position=1\r\nComment=1\r\n");

  // Number is missing here and takes its default 1, so both radio buttons are asked for; Point is
  // assigned last and wins, which gives "111101". OK is not pressed, so the bytes must stay as
  // they were.
  for (const char* value : {"2", "-1", "0x10"})
    QTest::addRow("Point %s reads true", value)
        << QByteArray("[Print]\r\nPoint=") + value << "111101" << false << false
        << QByteArray("[Print]\r\nPoint=") + value;
  // The key is written with a blank on either side in all three rows, so they also show that
  // blanks around a name are ignored.
  for (const auto& [tag, value] : {std::pair{"Information 0 reads false", "0"},
                                   {"Information 0x0 reads false", "0x0"},
                                   {"blanks around the value dropped", " \t0 "}})
    QTest::newRow(tag) << QByteArray("[Print]\r\n Information =") + value << "011110" << false
                       << false << QByteArray("[Print]\r\n Information =") + value;
  // Text that is no number falls back to the key's own default: Information becomes 1 but Point
  // becomes 0, which a single fixed fallback could not give.
  QTest::newRow("yes gives the defaults")
      << QByteArray("[Print]\r\nInformation=yes\r\nPoint=yes\r\n") << "111110" << false << false
      << QByteArray("[Print]\r\nInformation=yes\r\nPoint=yes\r\n");

  QTest::newRow("Number 1, Point 0: RadioButton1")
      << QByteArray("[Print]\r\nNumber=1\r\nPoint=0\r\n") << "111110" << false << false
      << QByteArray("[Print]\r\nNumber=1\r\nPoint=0\r\n");
  QTest::newRow("Number 0, Point 1: RadioButton2")
      << QByteArray("[Print]\r\nNumber=0\r\nPoint=1\r\n") << "111101" << false << false
      << QByteArray("[Print]\r\nNumber=0\r\nPoint=1\r\n");
  QTest::newRow("Number 1, Point 1: RadioButton2, assigned last")
      << QByteArray("[Print]\r\nNumber=1\r\nPoint=1\r\n") << "111101" << false << false
      << QByteArray("[Print]\r\nNumber=1\r\nPoint=1\r\n");
  QTest::newRow("Number 0, Point 0: neither, and OK keeps both 0")
      << QByteArray("[Print]\r\nNumber=0\r\nPoint=0\r\n") << "111100" << false << true
      << QByteArray(
             "[Print]\r\nNumber=0\r\nPoint=0\r\nInformation=1\r\nResult=1\r\n"
             "Position=1\r\nComment=1\r\n");
}

void IniFileTest::settingsFile() {
  QFETCH(QByteArray, before);
  QFETCH(QString, states);
  QFETCH(bool, untickComment);
  QFETCH(bool, pressOk);
  QFETCH(QByteArray, after);

  QTemporaryDir folder;
  // The store creates no folders, so without this one the rows that press OK would end in an
  // error.
  QDir(folder.path()).mkdir(QStringLiteral("data"));
  const QString path = folder.path() + QStringLiteral("/data/Setting.ini");
  // The block closes the file, and so flushes it, before the form is built; the form reads its
  // settings in the constructor.
  if (!before.isNull()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  QStringList errors;
  // Messages that would otherwise appear in a box are collected here, so that a failure shows up
  // in the comparison below instead of stopping the test.
  TForm2 form(folder.path() + u'/',
              [&errors](QWidget*, const QString& message) { errors.append(message); });
  QCOMPARE(States(form), states);

  form.show();
  // A click toggles, so a row that sets untickComment has to start with the comment box ticked.
  if (untickComment) QTest::mouseClick(form.CheckBox3, Qt::LeftButton);
  if (pressOk) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }
  QCOMPARE(errors, QStringList());
  QCOMPARE(ReadWholeFile(path), after);
  // A null and an empty QByteArray compare equal, so the comparison above cannot tell a missing
  // file from an empty one; this line does.
  QCOMPARE(QFileInfo::exists(path), !after.isNull());
}

void IniFileTest::nameResolution_data() {
  QTest::addColumn<QString>("fileName");
  // Held as an int so that the enum need not be registered as a meta type; nameResolution casts it
  // back.
  QTest::addColumn<int>("defaultDir");
  QTest::addColumn<QString>("path");  // "~/" stands for the application folder

  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QTest::newRow("ddApplication: the application folder")
      << "a.ini" << int(ddApplication) << "~/a.ini";
  QTest::newRow("ddWindows: the user's configuration folder")
      << "a.ini" << int(ddWindows) << config + QStringLiteral("/a.ini");
  QTest::newRow("ddNone: the name as it is") << "a.ini" << int(ddNone) << "a.ini";
  QTest::newRow("folder part: from the application folder whatever DefaultDir")
      << "data/Setting.ini" << int(ddNone) << "~/data/Setting.ini";
  QTest::newRow("absolute path: as it is")
      << "/etc/x/a.ini" << int(ddApplication) << "/etc/x/a.ini";
}

void IniFileTest::nameResolution() {
  QFETCH(QString, fileName);
  QFETCH(int, defaultDir);
  QFETCH(QString, path);

  TIniStore store(QStringLiteral("/opt/kazenoki/"));
  store.SetFileName(fileName);
  store.SetDefaultDir(TIniStoreDefaultDir(defaultDir));  // applies the name again
  // Resolving must not change the name itself: FileName gives back what was set, and only FilePath
  // carries the folder.
  QCOMPARE(store.FileName(), fileName);
  QCOMPARE(store.FilePath(), path.replace(QStringLiteral("~/"), QStringLiteral("/opt/kazenoki/")));
}

void IniFileTest::emptyNameIsDerivedFromTheExecutable() {
  TIniStore store(QStringLiteral("/opt/kazenoki/"));
  store.Loaded();
  // The expected name follows the test program's own name with a capital first letter, so renaming
  // the program means changing this text.
  QCOMPARE(store.FileName(), QStringLiteral("Test_ini_file.ini"));
  QCOMPARE(store.FilePath(), QStringLiteral("/opt/kazenoki/Test_ini_file.ini"));

  // A name that is already set must survive Loaded; only an empty one is derived.
  store.SetFileName(QStringLiteral("data/Setting.ini"));
  store.Loaded();
  QCOMPARE(store.FileName(), QStringLiteral("data/Setting.ini"));
}

void IniFileTest::writeCreatesTheFileButNoFolder() {
  QTemporaryDir folder;
  TIniStore store(folder.path() + u'/');
  store.SetFileName(QStringLiteral("data/Setting.ini"));
  try {
    store.WriteBool(QStringLiteral("Print"), QStringLiteral("Comment"), false);
    QFAIL("a write into a missing folder succeeded");
  } catch (const FileError& error) {
    QCOMPARE(error.message(),
             store.FilePath() +
                 QStringLiteral(" に書き込めません（ファイルやフォルダが見つかりません）"));
  }
  // The failed write must not leave the folder behind either.
  QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/data")));

  // The same store goes on working after the error, once its name no longer needs the missing
  // folder.
  store.SetFileName(QStringLiteral("Setting.ini"));
  store.WriteBool(QStringLiteral("Print"), QStringLiteral("Comment"), false);
  QCOMPARE(ReadWholeFile(store.FilePath()), QByteArray("[Print]\r\nComment=0\r\n"));
  // The default passed is true, so false can only come from the file, found although section and
  // key are spelled in other letter case.
  QVERIFY(!store.ReadBool(QStringLiteral("print"), QStringLiteral("COMMENT"), true));
}

QTEST_MAIN(IniFileTest)
#include "test_ini_file.moc"
