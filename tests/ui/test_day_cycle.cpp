#include <QPushButton>
#include <QTest>

#include "common/window_fixture.h"

class DayCycleTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void firstStartCreatesDataFolderAndWritesNothing();
};

void DayCycleTest::firstStartCreatesDataFolderAndWritesNothing() {
  WindowFixture fixture;
  QDir(fixture.dataFolder()).removeRecursively();
  QVERIFY(fixture.Start());
  QVERIFY(QFileInfo(fixture.dataFolder()).isDir());
  QVERIFY(QDir(fixture.dataFolder()).isEmpty());
  QVERIFY(!fixture.form->Erase->isEnabled());
  QVERIFY(fixture.Close());
  QVERIFY(QDir(fixture.dataFolder()).isEmpty());
}

QTEST_MAIN(DayCycleTest)
#include "test_day_cycle.moc"
