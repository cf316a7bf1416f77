// The report's picture as the main window's reports write it: the day's marks drawn as
// the settings dialog says, whatever the page shows.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/drawing/colours.h"
#include "common/drawing/target_changes.h"
#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "drawing/target_picture.h"
#include "practice/shift_jis.h"
#include "ui/picture_view.h"

namespace {

// A day file whose arrow 12 struck at position, shown or not; the first arrows' results
// as the grid shows them.
QByteArray DayWithArrow12(QPoint position, bool shown, const QString& results = {}) {
  return HandMadeDay(results).Shot(11, position, shown).File();
}

// Saves the report through the window's save button, as r.htm.
void SaveReport(WindowFixture& fixture) {
  fixture.desktop.saveAnswer = fixture.folder.filePath("r.htm");
  fixture.desktop.answerYes = true;  // the report of before replaced
  QTest::mouseClick(fixture.form->Panel->toHTML, Qt::LeftButton);
}

// Saves the report through the window and reads its picture back.
QImage ReportPicture(WindowFixture& fixture) {
  SaveReport(fixture);
  return QImage::fromData(ReadWholeFile(fixture.folder.filePath("r.files/Hitting.bmp")), "BMP")
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ReportPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void markPixels_data();
  void markPixels();
  void hiddenOrMissingPositionDrawsNothing_data();
  void hiddenOrMissingPositionDrawsNothing();
  void secondReportShowsNoMarkOfFirst();
  void pictureIsWrittenWithoutItsSection();
};

void ReportPictureTest::markPixels_data() {
  QTest::addColumn<QByteArray>("settingsFile");
  QTest::addColumn<bool>("pageShowsNumbers");
  QTest::addColumn<bool>("asNumber");
  const QByteArray numbers = "[Print]\r\nNumber=1\r\nPoint=0\r\n";
  const QByteArray dots = "[Print]\r\nNumber=0\r\nPoint=1\r\n";
  QTest::newRow("numbers") << numbers << false << true;
  QTest::newRow("dots") << dots << false << false;
  QTest::newRow("dots although the page shows numbers") << dots << true << false;
  QTest::newRow("neither selected: dots")
      << QByteArray("[Print]\r\nNumber=0\r\nPoint=0\r\n") << false << false;
}

// Arrow 12 at (100, 50): its number in a box from (98, 46), or a blue disc
// within columns 98 to 101 and rows 48 to 51; drawn as the page draws an arrow that is
// not selected.
void ReportPictureTest::markPixels() {
  QFETCH(QByteArray, settingsFile);
  QFETCH(bool, pageShowsNumbers);
  QFETCH(bool, asNumber);
  WindowFixture fixture;
  QFile file(fixture.dataFolder() + "Setting.ini");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(settingsFile);
  file.close();
  fixture.writeDay(fixture.today, DayWithArrow12(QPoint(100, 50), true));
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  form.TabSheet2->CheckBox1->setChecked(pageShowsNumbers);
  form.TabSheet2->ListBox->setCurrentRow(11);  // selected on the page, which draws it red

  const QImage picture = ReportPicture(fixture);
  const QRect area = ChangedArea(picture);
  if (asNumber) {
    QVERIFY(QRect(98, 46, 20, 14).contains(area));
    QVERIFY(area.width() >= 8);
    QCOMPARE(ChangedColours(picture, area), QSet<QRgb>{Blue});
  } else {
    QCOMPARE(area, QRect(98, 48, 4, 4));
    QCOMPARE(picture.pixel(99, 49), Blue);
    QCOMPARE(picture.pixel(100, 50), Blue);
    QCOMPARE(ChangedColours(picture, area), QSet<QRgb>{Blue});
  }
  form.TabSheet2->CheckBox1->setChecked(asNumber);
  form.TabSheet2->ListBox->setCurrentRow(0);
  QCOMPARE(picture, form.TabSheet2->PointImage->picture());
}

void ReportPictureTest::hiddenOrMissingPositionDrawsNothing_data() {
  QTest::addColumn<QPoint>("position");
  QTest::addColumn<bool>("shown");
  QTest::addColumn<bool>("asNumber");
  for (const bool asNumber : {true, false}) {
    const char* mode = asNumber ? "numbers" : "dots";
    QTest::addRow("hidden, %s", mode) << QPoint(100, 50) << false << asNumber;
    QTest::addRow("x -1, %s", mode) << QPoint(-1, 50) << true << asNumber;
    QTest::addRow("y -1, %s", mode) << QPoint(100, -1) << true << asNumber;
  }
}

void ReportPictureTest::hiddenOrMissingPositionDrawsNothing() {
  QFETCH(QPoint, position);
  QFETCH(bool, shown);
  QFETCH(bool, asNumber);
  WindowFixture fixture;
  fixture.writeDay(fixture.today, DayWithArrow12(position, shown));
  QVERIFY(fixture.Start());
  (asNumber ? fixture.settings->RadioButton1 : fixture.settings->RadioButton2)->setChecked(true);
  QCOMPARE(ReportPicture(fixture), DrawTargetPicture());
}

// The same path again, for the next day: both files replaced, the companion folder reused.
void ReportPictureTest::secondReportShowsNoMarkOfFirst() {
  WindowFixture fixture;
  const QDate next = fixture.today.addDays(1);
  fixture.writeDay(fixture.today, DayWithArrow12(QPoint(100, 50), true));
  fixture.writeDay(next, DayWithArrow12(QPoint(200, 200), true, QStringLiteral("○")));
  QVERIFY(fixture.Start());
  ReportPicture(fixture);
  fixture.ClickDate(next);
  const QRect area = ChangedArea(ReportPicture(fixture));
  QVERIFY(!area.isEmpty());
  QVERIFY(QRect(198, 196, 20, 14).contains(area));
  QVERIFY(DecodeShiftJis(ReadWholeFile(fixture.folder.filePath("r.htm"))).contains(u"○＿＿＿"));
}

void ReportPictureTest::pictureIsWrittenWithoutItsSection() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  for (QCheckBox* box : {fixture.settings->CheckBox1, fixture.settings->CheckBox2,
                         fixture.settings->CheckBox3, fixture.settings->CheckBox4})
    box->setChecked(false);
  SaveReport(fixture);
  QCOMPARE(SplitCrLf(ReadWholeFile(fixture.folder.filePath("r.htm"))).size(), 11);
  QCOMPARE(QFileInfo(fixture.folder.filePath("r.files/Hitting.bmp")).size(), 433018);
}

QTEST_MAIN(ReportPictureTest)
#include "test_report_picture.moc"
