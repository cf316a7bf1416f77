/*
 * Drives the backup dialog with clicks, over records and zip archives laid out in a temporary
 * folder, and compares its list, plan text, status and the files on disk. Four tests build the
 * dialog alone over ChangedRecord, with FakeDesktopServices answering its questions; the last one
 * reaches it from the main window. The day counts arrive in the list some time after the dialog is
 * built, so filled rows are polled, while plan texts are compared directly. The plan follows the
 * chosen row, which is the newest archive until a test chooses another.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "backup/backup_folder.h"
#include "backup/record_backup.h"
#include "common/backup/archives.h"
#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "ui/analysis_page.h"
#include "ui/backup_dialog.h"
#include "ui/day_calendar.h"

namespace {

constexpr int AnalysisTab = 3;
// Fixed, so that rows can be compared as text: the two backups made from it show as 20:00 and,
// 3600 seconds later, 21:00.
const QDateTime Evening(QDate(2026, 12, 14), QTime(20, 0));

// The rows of the dialog's list: time and days, as counted so far.
QStringList Rows(const BackupDialog& dialog) {
  QStringList rows;
  for (int row = 0; row < dialog.archives()->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = dialog.archives()->topLevelItem(row);
    rows.append(item->text(0) + " | " + item->text(1));
  }
  return rows;
}

// Changing the current item refreshes the plan and the restore button at once, so callers look at
// them right after, without waiting.
void ChooseRow(BackupDialog& dialog, int row) {
  dialog.archives()->setCurrentItem(dialog.archives()->topLevelItem(row));
}

// A record of two days backed up on the evening of the 14th, then changed: the 1st gone,
// the 15th changed, the 16th added; backed up again an hour later.
struct ChangedRecord {
  // data is built from dir and folder from data, so the three must stay declared in this order. A
  // dialog opened on the record has to go before it, as the directory is removed with the struct.
  QTemporaryDir dir;
  QString data = dir.path() + u'/';
  QString folder = BackupFolder(data);

  ChangedRecord() {
    WriteWholeFile(data + "20261201.kyd", HandMadeDay("×").File());
    WriteWholeFile(data + "20261215.kyd", HandMadeDay("○○○○").File());
    // This archive holds the 1st and the 15th, the later one the 15th and the 16th: both count two
    // days, with different contents.
    BackUpRecord(data, Evening);
    QFile::remove(data + "20261201.kyd");
    WriteWholeFile(data + "20261215.kyd", HandMadeDay("○").File());
    WriteWholeFile(data + "20261216.kyd", HandMadeDay("○×").File());
    BackUpRecord(data, Evening.addSecs(3600));
  }
};

}  // namespace

class BackupDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void listsTheBackupsAndWhatARestoreWouldDo();
  void makesOneNow();
  void restoresOnlyWhenAskedAndCanBeUndone();
  void anArchiveThatCannotBeRestored();
  void theWindowRestoresFromTheAnalysisPage();
};

void BackupDialogTest::listsTheBackupsAndWhatARestoreWouldDo() {
  const ChangedRecord record;
  FakeDesktopServices desktop;
  BackupDialog dialog(record.data, desktop);
  QTRY_COMPARE(Rows(dialog), (QStringList{"2026/12/14 21:00 | 2日", "2026/12/14 20:00 | 2日"}));
  // The newest archive equals the record as it stands, so there is nothing to restore and the
  // button stays off.
  QCOMPARE(dialog.plan()->toPlainText(), "今の記録と同じです。");
  QVERIFY(!dialog.restoreButton()->isEnabled());
  ChooseRow(dialog, 1);
  // Against the 20:00 archive the 1st is missing now (added), the 15th differs (changed), and the
  // 16th, which the archive does not hold, is left as it is.
  QCOMPARE(dialog.plan()->toPlainText(),
           "追加 1日・変更 1日・そのまま 1日\n追加　2026/12/01\n変更　2026/12/15");
  QVERIFY(dialog.restoreButton()->isEnabled());

  const QTemporaryDir none;
  BackupDialog empty(none.path() + u'/', desktop);
  QCOMPARE(Rows(empty), QStringList());
  QCOMPARE(empty.plan()->toPlainText(), "バックアップはまだありません。");
  QVERIFY(!empty.restoreButton()->isEnabled());
}

void BackupDialogTest::makesOneNow() {
  const ChangedRecord record;
  FakeDesktopServices desktop;
  BackupDialog dialog(record.data, desktop);
  const QDateTime before = QDateTime::currentDateTime();
  QTest::mouseClick(dialog.makeButton(), Qt::LeftButton);
  const std::vector<BackupArchive> archives = ListBackups(record.folder);
  QCOMPARE(archives.size(), size_t(3));
  // Archive names carry whole seconds, so the time read back may lie up to a second before a clock
  // reading taken earlier with milliseconds.
  QVERIFY(archives[0].made.secsTo(before) <= 1);
  QTRY_COMPARE(Rows(dialog).first(), archives[0].made.toString("yyyy/MM/dd HH:mm") + " | 2日");
  QCOMPARE(dialog.archives()->currentIndex().row(), 0);
  QCOMPARE(dialog.status()->text(), "バックアップを作成しました（2日）。");
  QCOMPARE(desktop.errors, QStringList());
}

void BackupDialogTest::restoresOnlyWhenAskedAndCanBeUndone() {
  const ChangedRecord record;
  FakeDesktopServices desktop;
  BackupDialog dialog(record.data, desktop);
  QSignalSpy restored(&dialog, &BackupDialog::restored);
  ChooseRow(dialog, 1);
  const QMap<QString, QByteArray> changed = FilesIn(record.data);

  QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
  // answerYes has not been set yet, so the fake records the question and declines it.
  QCOMPARE(desktop.questions, QStringList{"復元確認|2026/12/14 20:00 のバックアップから記録を復元"
                                          "します。\n今の記録は先にバックアップします。\n"
                                          "復元しますか？"});
  QCOMPARE(FilesIn(record.data), changed);
  QCOMPARE(restored.count(), 0);

  desktop.answerYes = true;
  QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
  // A restore lays the archive over the record and deletes nothing: the 1st comes back, the 15th
  // has four hits again, and the 16th stays though the archive lacks it.
  QCOMPARE(FilesIn(record.data),
           (QMap<QString, QByteArray>{{"20261201.kyd", HandMadeDay("×").File()},
                                      {"20261215.kyd", HandMadeDay("○○○○").File()},
                                      {"20261216.kyd", HandMadeDay("○×").File()}}));
  QCOMPARE(restored.count(), 1);
  // The archive made first is listed, newest; the one restored stays chosen.
  const std::vector<BackupArchive> archives = ListBackups(record.folder);
  QCOMPARE(archives.size(), size_t(3));
  const QString undo = archives[0].made.toString("yyyy/MM/dd HH:mm");
  QCOMPARE(dialog.status()->text(),
           "復元しました。復元前の記録は " + undo + " のバックアップにあります。");
  // The new archive pushes the chosen one from row 1 to row 2, so the choice has to follow the
  // archive and not the row number.
  QCOMPARE(dialog.archives()->currentItem()->text(0), "2026/12/14 20:00");
  QCOMPARE(dialog.plan()->toPlainText(), "今の記録と同じです。");

  ChooseRow(dialog, 0);
  QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
  // The undo archive has the 15th with one hit and no 1st. The 15th goes back, but the 1st stays,
  // because a restore removes no day.
  QCOMPARE(FilesIn(record.data),
           (QMap<QString, QByteArray>{{"20261201.kyd", HandMadeDay("×").File()},
                                      {"20261215.kyd", HandMadeDay("○").File()},
                                      {"20261216.kyd", HandMadeDay("○×").File()}}));
  QCOMPARE(desktop.errors, QStringList());
}

void BackupDialogTest::anArchiveThatCannotBeRestored() {
  const ChangedRecord record;
  const QString bad = record.folder + "kazenoki-2026-12-15-090000.zip";
  // One proper day beside an entry that leads out of the data folder. The list still counts the
  // one day, yet the plan refuses the archive as a whole and names the entry.
  WriteRawZip(bad, {{"20261201.kyd", "day", {}}, {"../x.kyd", "out", {}}});
  const QString damaged = record.folder + "kazenoki-2026-12-15-100000.zip";
  WriteWholeFile(damaged, "no zip archive");
  FakeDesktopServices desktop;
  BackupDialog dialog(record.data, desktop);
  // Both names are later than the record's own archives, so they take the first two rows. The
  // damaged one still has its time, which comes from its name.
  QTRY_COMPARE(Rows(dialog).mid(0, 2),
               (QStringList{"2026/12/15 10:00 | 読めません", "2026/12/15 09:00 | 1日"}));
  QCOMPARE(dialog.plan()->toPlainText(), "ファイル " + damaged + " は開けません");
  QVERIFY(!dialog.restoreButton()->isEnabled());
  ChooseRow(dialog, 1);
  QCOMPARE(dialog.plan()->toPlainText(), "バックアップ " + bad +
                                             " には記録のファイルでない項目があるため、"
                                             "復元できません：\n../x.kyd");
  QVERIFY(!dialog.restoreButton()->isEnabled());
}

// The 15th is open and edited when the user asks for the backups: it is written first; after
// the restore the window shows the day, the record and the report settings as restored.
void BackupDialogTest::theWindowRestoresFromTheAnalysisPage() {
  WindowFixture fixture;
  fixture.writeDay(QDate(2026, 12, 1), HandMadeDay("×").File());
  fixture.writeDay(QDate(2026, 12, 15), HandMadeDay("○○○○").File());
  WriteWholeFile(fixture.dataFolder() + "Setting.ini", "[Print]\r\nComment=0\r\n");
  // The archive keeps the 1st, four hits on the 15th and Comment=0; the lines below make the
  // record differ in all three.
  BackUpRecord(fixture.dataFolder(), Evening);
  QFile::remove(fixture.dayPath(QDate(2026, 12, 1)));
  fixture.writeDay(QDate(2026, 12, 15), HandMadeDay("×").File());
  WriteWholeFile(fixture.dataFolder() + "Setting.ini", "[Print]\r\nComment=1\r\n");
  fixture.StartWithFocusedGrid();
  QVERIFY(fixture.settings->CheckBox3->isChecked());
  QCOMPARE(fixture.form->Panel->AllLabel->text(), "総本数：1本");
  fixture.PressKeys("2");  // × for arrow 2, where typing goes on
  QCOMPARE(fixture.form->Panel->AllLabel->text(), "総本数：2本");

  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  auto* page = fixture.form->findChild<AnalysisPage*>();
  QTest::mouseClick(page->findChild<QPushButton*>("backups"), Qt::LeftButton);
  // The edited day is on disk before the plan is made; otherwise the comparison and the backup
  // taken before a restore would miss arrow 2.
  QCOMPARE(fixture.readDay(QDate(2026, 12, 15)), HandMadeDay("××").File());
  auto* dialog = fixture.form->findChild<BackupDialog*>();
  QVERIFY(dialog != nullptr && dialog->isVisible());
  // The settings get a line of their own but are not counted as a day, hence one changed day and
  // two lines of changes.
  QCOMPARE(dialog->plan()->toPlainText(),
           "追加 1日・変更 1日・そのまま 0日\n追加　2026/12/01\n変更　2026/12/15\n"
           "変更　印刷表示＆保存設定");

  fixture.desktop.answerYes = true;
  QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
  QCOMPARE(fixture.form->Panel->AllLabel->text(), "総本数：4本");
  QCOMPARE(fixture.form->Panel->HitLabel->text(), "的中数：4本");
  QVERIFY(!fixture.form->openDay().record().DayModified);
  QVERIFY(!fixture.settings->CheckBox3->isChecked());
  QCOMPARE(fixture.form->MonthCalendar->dateTextFormat(QDate(2026, 12, 1)).toolTip(),
           "1本中 0中（0％）");
  QCOMPARE(fixture.desktop.errors, QStringList());
  dialog->close();
  // The dialog is destroyed some time after close() returns, so its end is polled.
  QTRY_VERIFY(fixture.form->findChild<BackupDialog*>() == nullptr);
  QVERIFY(fixture.Close());
  // Closing has not written the two misses that the window held before the restore over the
  // restored file.
  QCOMPARE(fixture.readDay(QDate(2026, 12, 15)), HandMadeDay("○○○○").File());
}

QTEST_MAIN(BackupDialogTest)
#include "test_backup_dialog.moc"
