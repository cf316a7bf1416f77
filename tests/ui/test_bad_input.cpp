// Damaged, huge and odd input: each case has a clear outcome, shows no error, and loses
// nothing that a save is meant to keep.
#include <sys/stat.h>
#include <unistd.h>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"
#include "practice/text_lines.h"
#include "report/form2.h"
#include "report/ini_file.h"
#include "ui/short_paragraphs.h"

namespace {

const QDate Today(2026, 12, 15);

// Milliseconds that loading, showing and saving any of these days may take on a busy
// machine or under the sanitizers: each takes a few seconds at most here (a line of 1 MB
// without a place to break it once took a minute and a half).
constexpr qint64 LongestWait = 30000;

QByteArray RandomBytes(qsizetype size, quint32 seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator random(seed);
  for (char& byte : bytes) byte = char(random.bounded(256));
  return bytes;
}

// A day written by the program: arrow 1 a hit, and the comment's lines.
QByteArray SystemDay(const QStringList& comment) {
  DayRecord record;
  record.Hit[0] = arHit;
  return ComposeDayFile({}, record, comment);
}

QStringList ManyLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i)
    lines.append(QStringLiteral("%1行目：弓を引いて的中を狙う。").arg(i));
  return lines;
}

QString Heading(const QString& key) {
  return QStringLiteral("・%1年%2月%3日").arg(key.first(4), key.mid(4, 2), key.mid(6, 2)) +
         QString(45, u'-');
}

// Names that no QString holds, which QTemporaryDir cannot remove either.
constexpr int NotTextNames = 500;
QByteArray NotTextName(const QString& data, int i) {
  return QFile::encodeName(data) + "\xFF\xFE" + QByteArray::number(i) + ".kyd";
}

// Thousands of entries that are no day files (no extension, another extension, names that
// are not UTF-8, a folder and a link to one named like day files), among fourteen that are,
// one of them reached through a link and one named in capitals.
void LayOddFolder(const QString& data, const QString& outside) {
  for (int i = 0; i < 1500; ++i) WriteWholeFile(data + QStringLiteral("2099%1").arg(i), "x");
  for (int i = 0; i < 1500; ++i) WriteWholeFile(data + QStringLiteral("note%1.txt").arg(i), "x");
  for (int i = 0; i < NotTextNames; ++i) {
    FILE* raw = std::fopen(NotTextName(data, i).constData(), "wb");
    if (!raw) qFatal("cannot write a name that is not UTF-8");
    std::fclose(raw);
  }
  QDir(data).mkdir(QStringLiteral("99999999.kyd"));
  QDir(outside).mkdir(QStringLiteral("folder"));
  QFile::link(outside + QStringLiteral("folder"), data + QStringLiteral("99999998.kyd"));
  for (int day = 1; day <= 12; ++day)
    WriteWholeFile(data + QStringLiteral("202612%1.kyd").arg(day, 2, 10, QChar(u'0')),
                   SystemDay({QStringLiteral("day %1").arg(day)}));
  WriteWholeFile(data + QStringLiteral("20261213.KYD"), SystemDay({QStringLiteral("capitals")}));
  WriteWholeFile(outside + QStringLiteral("linked.kyd"), SystemDay({QStringLiteral("linked")}));
  QFile::link(outside + QStringLiteral("linked.kyd"), data + QStringLiteral("20261214.kyd"));
}

// A line as the comment box shows it: in paragraphs of the given length.
QString InParagraphs(const QString& line, qsizetype length) {
  QString shown;
  for (qsizetype at = 0; at < line.size(); at += length) shown += line.mid(at, length) + u'\n';
  return shown;
}

QStringList Headings(const QPlainTextEdit* digest) {
  QStringList headings = digest->toPlainText().split(u'\n');
  headings.removeIf([](const QString& line) { return !line.startsWith(u'・'); });
  return headings;
}

QStringList Entries(const QString& folder) {
  QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  entries.removeAll(QStringLiteral("kazenoki.lock"));
  return entries;
}

}  // namespace

class BadInputTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void badInputIsReadWithoutLoss_data();
  void badInputIsReadWithoutLoss();
};

void BadInputTest::badInputIsReadWithoutLoss_data() {
  QTest::addColumn<QByteArray>("day");  // today's file; empty for none
  QTest::addColumn<QString>("folder");  // "odd names", "link nowhere", "pipe", "copies" or empty
  QTest::addColumn<QByteArray>("settings");  // Setting.ini; empty for none
  QTest::addColumn<QString>("comment");      // what the comment box shows
  QTest::addColumn<int>("firstArrow");       // arrow 1's result
  QTest::addColumn<QByteArray>("kept");      // hand-made text that a save keeps
  QTest::addColumn<QStringList>("digest");   // the digest's headings
  QTest::addColumn<QString>("error");        // the error box at start-up, if any

  const QStringList todayOnly{Heading("20261215")};
  const QStringList many = ManyLines(100000);
  QTest::newRow("day file of several megabytes")
      << SystemDay(many) << QString() << QByteArray() << many.join(u'\n') + u'\n' << int(arHit)
      << QByteArray() << todayOnly;
  QTest::newRow("day file of random bytes")
      << RandomBytes(64 * 1024, 1) << QString() << QByteArray() << QString() << 0 << QByteArray()
      << todayOnly;
  const QString longLine = QStringLiteral("弓を引く。").repeated(1024 * 1024 / 10);  // 1 MB
  const QByteArray longEntry = "[Other]\r\nkey=" + QByteArray(1024 * 1024, 'b') + "\r\n";
  QTest::newRow("lines of 1 MB") << longEntry + SystemDay({longLine}) << QString() << QByteArray()
                                 << InParagraphs(longLine, LongestParagraph) << int(arHit)
                                 << longEntry << todayOnly;
  const QString oneWord(1024 * 1024, u'w');
  QTest::newRow("a line of 1 MB without a place to break it")
      << SystemDay({oneWord}) << QString() << QByteArray()
      << InParagraphs(oneWord, LongestParagraph) << int(arHit) << QByteArray() << todayOnly;
  // A NUL byte ends the text of a day file: what follows it is not read.
  QTest::newRow("NUL bytes") << QByteArray("[Hit]\r\n0=1\r\n[Comment]\r\nbefore\0after\r\n", 33)
                             << QString() << QByteArray() << QStringLiteral("before\n")
                             << int(arHit) << QByteArray() << todayOnly;
  QTest::newRow("only CR line ends")
      << QByteArray("[Hit]\r0=2\r[Other]\rkey=kept\r[Comment]\rline one\rline two\r") << QString()
      << QByteArray() << QStringLiteral("line one\nline two\n") << int(arMiss)
      << QByteArray("[Other]\r\nkey=kept\r\n") << todayOnly;
  QTest::newRow("key and value 99999999999")
      << QByteArray("[Hit]\r\n99999999999=1\r\n0=99999999999\r\n[Comment]\r\nnote\r\n") << QString()
      << QByteArray() << QStringLiteral("note\n") << 0 << QByteArray("99999999999=1\r\n")
      << todayOnly;
  QStringList latestTen;
  for (int day = 14; day >= 5; --day)
    latestTen.append(Heading(QStringLiteral("202612%1").arg(day, 2, 10, QChar(u'0'))));
  QTest::newRow("data folder of thousands of odd names")
      << QByteArray() << QStringLiteral("odd names") << QByteArray() << QString() << 0
      << QByteArray() << latestTen;
  // Named as the newest day, each is the first file the digest reads: it is left out without
  // waiting on it, and the days before it are shown.
  for (const char* kind : {"link nowhere", "pipe"})
    QTest::newRow(kind) << SystemDay({QStringLiteral("稽古")}) << QString::fromLatin1(kind)
                        << QByteArray() << QStringLiteral("稽古\n") << int(arHit) << QByteArray()
                        << todayOnly;
  // Copies made by hand beside the files, named as the program's temporary files once were.
  QTest::newRow("hand-made copies") << QByteArray() << QStringLiteral("copies") << QByteArray()
                                    << QString() << 0 << QByteArray() << QStringList();
  QTest::newRow("Setting.ini of random bytes") << QByteArray() << QString() << RandomBytes(4096, 2)
                                               << QString() << 0 << QByteArray() << QStringList();
}

void BadInputTest::badInputIsReadWithoutLoss() {
  QFETCH(QByteArray, day);
  QFETCH(QString, folder);
  QFETCH(QByteArray, settings);
  QFETCH(QString, comment);
  QFETCH(int, firstArrow);
  QFETCH(QByteArray, kept);
  QFETCH(QStringList, digest);

  WindowFixture fixture(Today);
  QTemporaryDir outside;
  const QString data = fixture.dataFolder();
  if (!day.isEmpty()) fixture.writeDay(Today, day);
  const QString newest = data + QStringLiteral("20261216.kyd");
  if (folder == u"odd names") LayOddFolder(data, outside.path() + u'/');
  if (folder == u"link nowhere") QFile::link(outside.path() + QStringLiteral("/nowhere"), newest);
  if (folder == u"pipe") ::mkfifo(QFile::encodeName(newest).constData(), 0644);
  for (const char* copy :
       {"20261210.kyd.backup", "20261210.kyd.BackUp", "20261210.kyd.zenkai", "Setting.ini.backup"})
    if (folder == u"copies") WriteWholeFile(data + QLatin1String(copy), "a copy");
  const auto removeNotText = qScopeGuard([&] {
    for (int i = 0; folder == u"odd names" && i < NotTextNames; ++i)
      ::unlink(NotTextName(data, i).constData());
  });
  const QString settingsPath = data + QStringLiteral("Setting.ini");
  if (!settings.isEmpty()) WriteWholeFile(settingsPath, settings);
  const QStringList entries = Entries(data);

  // Loading, showing every page and saving (which reads the digest again), timed together.
  QElapsedTimer elapsed;
  elapsed.start();
  QVERIFY(fixture.Start());
  for (int page = 0; page < fixture.form->PageControl->count(); ++page) {
    fixture.form->PageControl->setCurrentIndex(page);
    QApplication::processEvents();
  }
  TForm2 dialog(fixture.applicationFolder(), [&fixture](QWidget*, const QString& message) {
    fixture.desktop.errors.append(message);
  });
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(fixture.form->TabSheet3->Memo->toPlainText(), comment);
  QCOMPARE(fixture.form->openDay().record().Hit[0], firstArrow);
  QCOMPARE(Headings(fixture.form->TabSheet3->PastMemo), digest);

  // Looking changes nothing on disk.
  QVERIFY(fixture.Close());
  QCOMPARE(fixture.readDay(Today), day);
  QCOMPARE(Entries(data), entries);

  // A save keeps every character of the comment, arrow 1 and the hand-made lines.
  fixture.desktop.errors.clear();
  fixture.form->AllSave();
  QVERIFY2(elapsed.elapsed() < LongestWait, qPrintable(QString::number(elapsed.elapsed())));
  QCOMPARE(fixture.desktop.errors, QStringList());  // the digest is rebuilt
  const QByteArray saved = fixture.readDay(Today);
  DayRecord reread;
  QCOMPARE(ReadDayFile(saved, reread).join(QString()), QString(comment).remove(u'\n'));
  QCOMPARE(reread.Hit[0], firstArrow);
  QVERIFY(saved.contains(kept));

  // The settings read as their defaults; "OK" keeps every line that was in the file.
  fixture.desktop.errors.clear();
  QVERIFY(dialog.CheckBox1->isChecked() && dialog.CheckBox4->isChecked());
  QVERIFY(dialog.RadioButton1->isChecked() && !dialog.RadioButton2->isChecked());
  dialog.CheckBox3->setChecked(false);
  dialog.Button1Click();
  QCOMPARE(fixture.desktop.errors, QStringList());
  const QByteArray after = ReadWholeFile(settingsPath);
  const QList<QByteArrayView> before = SplitLines(settings, NulByte::IsText);
  QCOMPARE(SplitLines(after, NulByte::IsText).first(before.size()), before);
  QCOMPARE(IniValue(after, QStringLiteral("Print"), QStringLiteral("Comment")),
           QStringLiteral("0"));
}

QTEST_MAIN(BadInputTest)
#include "test_bad_input.moc"
