#include <QDirIterator>
#include <QTest>

#include "common/files.h"
#include "practice/save_leftovers.h"

namespace {

// Everything in a folder and below it, sorted; folders end with "/".
QStringList Entries(const QString& folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    entries.append(it.filePath().sliced(folder.size()) + (it.fileInfo().isDir() ? "/" : ""));
  }
  entries.sort();
  return entries;
}

}  // namespace

class SaveLeftoversTest : public QObject {
  Q_OBJECT
 private slots:
  void removesOnlyLeftoversOfTheProgramsWrites_data();
  void removesOnlyLeftoversOfTheProgramsWrites();
};

void SaveLeftoversTest::removesOnlyLeftoversOfTheProgramsWrites_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QStringList>("kept");
  QTest::newRow("a leftover of each file written")
      << QStringList{"20261215.kyd",
                     "20261215.kyd.BPRmpJ",
                     "20261213.KYD.abcdef",
                     "Setting.ini",
                     "Setting.ini.QWERTY",
                     "Print.htm.zzzzzz",
                     "Print.files/",
                     "Print.files/Hitting.bmp",
                     "Print.files/Hitting.bmp.AbCdEf",
                     "Period.htm.xYzAbC",
                     "Period.files/",
                     "Period.files/trend.png.QrStUv",
                     "Period.files/positions.png.aBcDeF",
                     "Period.files/trend.png"}
      << QStringList{"20261215.kyd", "Period.files/",           "Period.files/trend.png",
                     "Print.files/", "Print.files/Hitting.bmp", "Setting.ini"};
  const QStringList others{"20261215.kyd",
                           "20261215.kyd.BPRmp1",
                           "20261215.kyd.BPRmpJK",
                           "20261215.kyd.BPRmp",
                           "20261215.kyd.bak",
                           "20261215.kyd.folder/",
                           "2026121.kyd.abcdef",
                           "notes.txt.abcdef",
                           "setting.ini.abcdef",
                           "Print.files/",
                           "Print.files/Setting.ini.abcdef"};
  QStringList sorted = others;
  sorted.sort();
  QTest::newRow("names of any other form") << others << sorted;
}

void SaveLeftoversTest::removesOnlyLeftoversOfTheProgramsWrites() {
  QFETCH(QStringList, entries);
  QFETCH(QStringList, kept);
  const FolderOfEntries folder(entries);
  RemoveSaveLeftovers(folder.path());
  QCOMPARE(Entries(folder.path()), kept);
}

QTEST_GUILESS_MAIN(SaveLeftoversTest)
#include "test_save_leftovers.moc"
