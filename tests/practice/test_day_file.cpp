/*
 * Checks the reading and writing of a day's file, which has four sections of 200 entries and then
 * a comment. ComposeDayFile() makes the new bytes from the file's present bytes, a record and a
 * comment; ReadDayFile() fills a record and returns the comment, and several tests feed one with
 * the output of the other. Rules of reading are tried on short hand-made files and on a fully
 * written file with one spot changed, and both must lead to the same kinds of results.
 */
#include <QTest>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/shift_jis.h"

namespace {

// The lines of one section as a file written by the program holds them.
QByteArray Section(const char* name, const std::function<QByteArray(int)>& value) {
  // A header, 200 entries numbered from 0 and a blank line, each ended by CR LF. The blank line
  // belongs to the section, so sections can simply be joined.
  QByteArray text = QByteArray("[") + name + "]\r\n";
  for (int i = 0; i < 200; ++i) text += QByteArray::number(i) + '=' + value(i) + "\r\n";
  return text + "\r\n";
}

// What an arrow without data has in a position section; a show flag or a result has 0 instead.
QByteArray Cleared(int) { return "-1"; }
QByteArray Zero(int) { return "0"; }

// A day as the program writes it: HittingX 7i - 100, HittingY 5i, HittingShow i mod 2,
// Hit i mod 4, and a comment; every occurrence of from replaced by to.
QByteArray Written(const QByteArray& from = {}, const QByteArray& to = {}) {
  // Values change with the index and differ between sections, so an entry read from the wrong line
  // or section shows up.
  QByteArray text = Section("HittingX", [](int i) { return QByteArray::number(7 * i - 100); }) +
                    Section("HittingY", [](int i) { return QByteArray::number(5 * i); }) +
                    Section("HittingShow", [](int i) { return QByteArray::number(i % 2); }) +
                    Section("Hit", [](int i) { return QByteArray::number(i % 4); }) +
                    "[Comment]\r\nc\r\n";
  // A pattern with line ends on both sides meets whole lines only: "\r\n5=25\r\n" occurs in
  // HittingY alone, because entry 5 is -65 in HittingX and 1 in HittingShow and Hit.
  return from.isEmpty() ? text : text.replace(from, to);
}

}  // namespace

class DayFileTest : public QObject {
  Q_OBJECT
 private slots:
  void pathIsNamedAfterTheDay();
  void emptyDayIsWrittenByteForByte();
  void workedExampleIsWrittenByteForByte();
  void readingRules_data();
  void readingRules();
  void commentIsTakenAsItStands_data();
  void commentIsTakenAsItStands();
  void handEditedFileIsNormalised();
  void undecodableCommentBytesSurvive();
  void unencodableCommentCharacterFailsTheWrite();
  void entryLinesReadAlikeAsWrittenAndByTheRules_data();
  void entryLinesReadAlikeAsWrittenAndByTheRules();
};

void DayFileTest::pathIsNamedAfterTheDay() {
  QCOMPARE(DayFilePath("/app/data/", QDate(2004, 3, 5)), QStringLiteral("/app/data/20040305.kyd"));
  QCOMPARE(DayFilePath("/app/data/", QDate(2004, 12, 25)),
           QStringLiteral("/app/data/20041225.kyd"));
  // The year is filled up to four digits, so a key has eight characters from year 999 to 9999.
  QCOMPARE(DayKey(QDate(1000, 1, 1)), QStringLiteral("10000101"));
  QCOMPARE(DayKey(QDate(9999, 12, 31)), QStringLiteral("99991231"));
  QCOMPARE(DayKey(QDate(999, 10, 2)), QStringLiteral("09991002"));
}

void DayFileTest::emptyDayIsWrittenByteForByte() {
  // The empty first argument stands for a day that has no file yet.
  const QByteArray bytes = ComposeDayFile({}, DayRecord(), {});
  const QByteArray expected = Section("HittingX", Cleared) + Section("HittingY", Cleared) +
                              Section("HittingShow", Zero) + Section("Hit", Zero) + "[Comment]\r\n";
  QCOMPARE(bytes, expected);
  // The keys 0 to 199 take 490 bytes in a section. With "=", value, line ends, header and blank
  // line, the sections take 1504, 1504, 1307 and 1299 bytes, and the comment's header 11.
  QCOMPARE(bytes.size(), 5625);
  // Each of the four sections has 202 line ends: header, 200 entries and blank line. The comment's
  // header adds one.
  QCOMPARE(bytes.count("\r\n"), 809);
}

void DayFileTest::workedExampleIsWrittenByteForByte() {
  // One arrow for each kind of result, and a position for the first alone, so default values have
  // to be written next to real ones.
  DayRecord record;
  record.Hit[0] = arHit;
  record.HittingX[0] = 160;
  record.HittingY[0] = 158;
  record.HittingShow[0] = true;
  record.Hit[1] = arMiss;
  record.Hit[2] = arFault;
  const QStringList comment{QStringLiteral("first line of the comment"),
                            QStringLiteral("second line of the comment")};
  // Hit, miss and fault are written as 1, 2 and 3, and an arrow not shot as 0.
  const QByteArray expected =
      Section("HittingX", [](int i) { return i == 0 ? "160" : "-1"; }) +
      Section("HittingY", [](int i) { return i == 0 ? "158" : "-1"; }) +
      Section("HittingShow", [](int i) { return i == 0 ? "1" : "0"; }) +
      Section("Hit", [](int i) { return QByteArray::number(i < 3 ? i + 1 : 0); }) +
      "[Comment]\r\nfirst line of the comment\r\nsecond line of the comment\r\n";
  const QByteArray bytes = ComposeDayFile({}, record, comment);
  QCOMPARE(bytes, expected);

  DayRecord reread;
  QCOMPARE(ReadDayFile(bytes, reread), comment);
  QCOMPARE(reread.Hit, record.Hit);
  QCOMPARE(reread.HittingX, record.HittingX);
  QCOMPARE(reread.HittingY, record.HittingY);
  QCOMPARE(reread.HittingShow, record.HittingShow);
}

void DayFileTest::readingRules_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("array");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("value");
  // Puts the entries under a [Hit] header, for the rows that need nothing else.
  auto hit = [](const char* entries) { return QByteArray("[Hit]\r\n") + entries; };
  QTest::newRow("plain") << hit("5=2\r\n") << "Hit" << 5 << 2;
  QTest::newRow("0x1F") << hit("0=0x1F") << "Hit" << 0 << 31;
  QTest::newRow("$1F") << hit("0=$1F") << "Hit" << 0 << 31;
  QTest::newRow("+5") << hit("0=+5") << "Hit" << 0 << 5;
  // A value that is no number counts as absent. The default is 0 for a result and -1 for a
  // position.
  QTest::newRow("abc gives the default") << hit("0=abc") << "Hit" << 0 << 0;
  QTest::newRow("empty value gives the default")
      << QByteArray("[HittingX]\n0=\n") << "HittingX" << 0 << -1;
  // One more than the largest 32-bit value: it gives the default and neither wraps round nor stops
  // at the limit.
  QTest::newRow("out of range gives the default")
      << QByteArray("[HittingX]\n0=2147483648") << "HittingX" << 0 << -1;
  // Reading checks that the value is a number, not that it names a result, so 7 comes through
  // unchanged.
  QTest::newRow("out-of-range result kept") << hit("0=7") << "Hit" << 0 << 7;
  QTest::newRow("show 2 is true") << QByteArray("[HittingShow]\n3=2") << "HittingShow" << 3 << 1;
  QTest::newRow("show -1 is true") << QByteArray("[HittingShow]\n3=-1") << "HittingShow" << 3 << 1;
  QTest::newRow("missing entry 57") << hit("56=1\r\n58=1\r\n") << "Hit" << 57 << 0;
  QTest::newRow("missing section") << QByteArray("[HittingX]\r\n0=5\r\n") << "Hit" << 0 << 0;
  QTest::newRow("last duplicate entry wins") << hit("5=1\r\n5=2\r\n") << "Hit" << 5 << 2;
  // The last section replaces the earlier one as a whole. The second [Hit] has no entry 5, so
  // arrow 5 gets the default 0 and not the 1 from the first.
  QTest::newRow("last section wins") << QByteArray("[Hit]\n5=1\n[Hit]\n6=1\n") << "Hit" << 5 << 0;
  QTest::newRow("section name without case") << QByteArray("[hIT]\n5=3") << "Hit" << 5 << 3;
  QTest::newRow("blanks around name and value")
      << QByteArray("  [ Hit ]  \n 5 = 3 \n") << "Hit" << 5 << 3;
  // Keys are compared as text, so "07" does not set arrow 7.
  QTest::newRow("key with a leading zero is another key") << hit("07=3") << "Hit" << 7 << 0;
  QTest::newRow("line before the first section ignored")
      << QByteArray("5=3\n[Hit]\n") << "Hit" << 5 << 0;
  QTest::newRow("semicolon line ignored") << hit(";5=3\n") << "Hit" << 5 << 0;
  QTest::newRow("lone CR line ends") << QByteArray("[Hit]\r4=1\r5=2\r") << "Hit" << 5 << 2;
  // The length is given because a QByteArray made from the literal alone would end at the NUL, and
  // the entry behind it would never be tried.
  QTest::newRow("NUL ends the text") << QByteArray("[Hit]\n4=1\n\0\n5=2\n", 17) << "Hit" << 5 << 0;
  // From the comment's header on, everything is comment text, even a line that looks like a
  // section or an entry.
  QTest::newRow("comment lines never set values")
      << QByteArray("[Hit]\n0=1\n[Comment]\n[Hit]\n0=3\n;note\n") << "Hit" << 0 << 1;
  QTest::newRow("[comment] header works")
      << QByteArray("[Hit]\n0=1\n[comment]\n[Hit]\n0=3\n") << "Hit" << 0 << 1;
  // Blanks before "[ Hit ]" are allowed, but the comment's header must begin its line. Here the
  // comment does not start, so the second [Hit] is a real section and its 3 wins.
  QTest::newRow("indented header is no header")
      << QByteArray("[Hit]\n0=1\n [Comment]\n[Hit]\n0=3\n") << "Hit" << 0 << 3;
  // The form the program writes is read in a pass of its own; anything else falls back to
  // the rules above, which must give what they give in any other file.
  QTest::newRow("written") << Written() << "HittingY" << 5 << 25;
  // 7 times 5 less 100 is -65.
  QTest::newRow("written, negative value") << Written() << "HittingX" << 5 << -65;
  QTest::newRow("written, show flag") << Written() << "HittingShow" << 7 << 1;
  QTest::newRow("written, result") << Written() << "Hit" << 199 << 3;
  QTest::newRow("written, ten digits")
      << Written("\r\n5=25\r\n", "\r\n5=2147483647\r\n") << "HittingY" << 5 << 2147483647;
  QTest::newRow("written, out of range")
      << Written("\r\n5=25\r\n", "\r\n5=2147483648\r\n") << "HittingY" << 5 << -1;
  QTest::newRow("written, hex") << Written("\r\n5=25\r\n", "\r\n5=0x1F\r\n") << "HittingY" << 5
                                << 31;
  QTest::newRow("written, blanks")
      << Written("\r\n5=25\r\n", "\r\n5 = 26 \r\n") << "HittingY" << 5 << 26;
  // Entry 5 becomes a second entry 6, so arrow 5 has none left and gets -1. A reader that went by
  // the position of the line would give 25.
  QTest::newRow("written, a key out of order")
      << Written("\r\n5=25\r\n", "\r\n6=25\r\n") << "HittingY" << 5 << -1;
  QTest::newRow("written, LF line ends") << Written("\r\n", "\n") << "HittingY" << 5 << 25;
  QTest::newRow("written, section name in lower case")
      << Written("[HittingY]", "[hittingy]") << "HittingY" << 5 << 25;
  QTest::newRow("written, without the comment")
      << Written("[Comment]\r\nc\r\n", "") << "HittingY" << 5 << 25;
  // The text ends within entry 199, but the entries before it still count: 198 mod 4 is 2.
  QTest::newRow("written, NUL in the last section")
      << Written("\r\n199=3\r\n", QByteArray("\r\n199=3\0\r\n", 9)) << "Hit" << 198 << 2;
}

void DayFileTest::readingRules() {
  QFETCH(QByteArray, file);
  QFETCH(QString, array);
  QFETCH(int, index);
  QFETCH(int, value);
  DayRecord record;
  ReadDayFile(file, record);
  // The calendar's reader of the results alone reads them alike, whatever the file.
  std::array<std::int32_t, ArrowCount> hit;
  DayRecord arrows;
  QCOMPARE(ReadDayHits(file, hit), ReadDayArrows(file, arrows));
  QCOMPARE(hit, record.Hit);
  // The column names the array to look in; a show flag is compared as 0 or 1.
  const int read = array == "Hit"        ? record.Hit[index]
                   : array == "HittingX" ? record.HittingX[index]
                   : array == "HittingY" ? record.HittingY[index]
                                         : int(record.HittingShow[index]);
  QCOMPARE(read, value);
}

void DayFileTest::commentIsTakenAsItStands_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QStringList>("comment");
  QTest::newRow("last line is the header") << QByteArray("[Hit]\r\n[Comment]\r\n") << QStringList{};
  QTest::newRow("no header") << QByteArray("[Hit]\r\n0=1\r\n") << QStringList{};
  // After the first header nothing is interpreted: blank lines and blanks at either end of a line
  // stay. The final line end closes the last line and does not add an empty one.
  QTest::newRow("lines that look like data")
      << QByteArray("[Comment]\r\n[Comment]\r\n[Hit]\r\n0=3\r\n;note\r\n\r\n  blanks  \r\n")
      << QStringList{"[Comment]", "[Hit]", "0=3", ";note", "", "  blanks  "};
  QTest::newRow("Japanese") << QByteArray("[COMMENT]\r\n\x8E\xB8\r\n") << QStringList{"失"};
}

void DayFileTest::commentIsTakenAsItStands() {
  QFETCH(QByteArray, file);
  QFETCH(QStringList, comment);
  DayRecord record;
  QCOMPARE(ReadDayFile(file, record), comment);
  // ... and written back exactly, under a header in its usual spelling.
  const QByteArray written = ComposeDayFile(file, record, comment);
  DayRecord reread;
  QCOMPARE(ReadDayFile(written, reread), comment);
  // The header follows the blank line that closes the last section.
  QVERIFY(written.contains("\r\n\r\n[Comment]\r\n"));
}

void DayFileTest::handEditedFileIsNormalised() {
  // Holds what a written file would not have: an entry and a note before the first section, an
  // unknown section, blanks around "=", a line without "=", and two entries for arrow 5.
  const QByteArray handEdited =
      "stray=1\r\n; a note\r\n[Other]\r\n\r\n  a = b  \r\njust text\r\n"
      "[Hit]\r\n5 = 3\r\n5=2\r\n[comment]\r\nc1\r\n";
  DayRecord record;
  const QStringList comment = ReadDayFile(handEdited, record);
  QCOMPARE(record.Hit[5], 2);
  record.Hit[0] = arHit;

  // The entry and the note before the first section are dropped, as are blank lines and the blanks
  // around "=". The unknown section stays with its text line, and so do both entries of arrow 5,
  // the later of which holds the record's value.
  QByteArray expected = "[Other]\r\na=b\r\njust text\r\n\r\n[Hit]\r\n5=3\r\n5=2\r\n";
  // Arrow 5 already has its entries, so only the other 199 are added, in order, after the lines
  // that were there.
  for (int i = 0; i < 200; ++i)
    if (i != 5) expected += QByteArray::number(i) + '=' + (i == 0 ? "1" : "0") + "\r\n";
  // [Hit] keeps its place from the file. The three sections it lacked come after it, and the
  // comment stays last.
  expected += "\r\n" + Section("HittingX", Cleared) + Section("HittingY", Cleared) +
              Section("HittingShow", Zero) + "[Comment]\r\nc1\r\n";
  QCOMPARE(ComposeDayFile(handEdited, record, comment), expected);
}

void DayFileTest::undecodableCommentBytesSurvive() {
  // The first line has bytes that form no character. The second is a two-byte character whose
  // second byte, 0x5C, is also the code of the backslash, so it must not be handled as a character
  // by itself.
  const QByteArray file = "[Comment]\r\nbad \x81 byte \xFF\x80 end\r\n\x95\x5C\r\n";
  DayRecord record;
  const QStringList comment = ReadDayFile(file, record);
  QCOMPARE(comment.size(), 2);
  // Only the end is compared, because the missing sections are written in front of the comment.
  QVERIFY(ComposeDayFile(file, record, comment).endsWith(file));
}

void DayFileTest::unencodableCommentCharacterFailsTheWrite() {
  try {
    // The error comes before any bytes are returned, so a caller has no incomplete file to write,
    // and no character is lost or replaced unnoticed.
    ComposeDayFile({}, DayRecord(), {QStringLiteral("good"), QStringLiteral("€ bad")});
    QFAIL("the euro sign has no code in code page 932");
  } catch (const UnencodableCharacter& error) {
    QCOMPARE(error.characterText(), QStringLiteral("€"));
  }
}

void DayFileTest::entryLinesReadAlikeAsWrittenAndByTheRules_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<int>("index");  // -1: no entry of an arrow
  QTest::addColumn<int>("value");  // -7 stands for a value that is no number
  // The line itself serves as the name of its row.
  const auto row = [](const char* line, int index, int value) {
    QTest::newRow(line) << QByteArray(line) << index << value;
  };
  row("0=1", 0, 1);
  row("199=-1", 199, -1);
  row("57=123456789", 57, 123456789);
  // Leading zeros are accepted in a value, though not in a key: see "00=1" below.
  row("12=0012", 12, 12);
  row("3=-0", 3, 0);
  // Ten digits can fit or not: 1234567890 does, while 2147483648 in the next row is one too many.
  row("5=1234567890", 5, 1234567890);
  row("5=2147483648", 5, -7);
  // The smallest 32-bit value is valid although the same digits without the sign are not, so the
  // sign has to be taken into account when the range is checked.
  row("5=-2147483648", 5, INT32_MIN);
  row(" 7 = 8 ", 7, 8);
  row("7=+5", 7, 5);
  row("7=$1F", 7, 31);
  row("7=1x", 7, -7);
  row("7=", 7, -7);
  // The first "=" ends the key, which leaves "=1" as the value, and that is no number.
  row("7==1", 7, -7);
  // Arrows are numbered 0 to 199, without leading zeros or a sign. Such lines are passed over and
  // set no arrow.
  row("00=1", -1, 0);
  row("200=1", -1, 0);
  row("-1=1", -1, 0);
  row("a=1", -1, 0);
  row("7", -1, 0);
}

// An entry line in place of an arrow's entry of a written file (arrow 7's when the line is
// no arrow's entry), with any line end: the reader reads the same whether the file is in
// the form this program writes, which has a pass of its own, or only the general rules
// apply (a note before the first section).
void DayFileTest::entryLinesReadAlikeAsWrittenAndByTheRules() {
  QFETCH(QByteArray, line);
  QFETCH(int, index);
  QFETCH(int, value);
  // The line replaces the entry of the very arrow it names, so no other entry of that arrow is
  // left to hide a wrong reading.
  const int arrow = index >= 0 ? index : 7;
  // In both cases the arrow is left without a usable entry, and its position must be the default.
  const int expected = index < 0 || value == -7 ? NoPosition : value;
  const QByteArray entry =
      "\r\n" + QByteArray::number(arrow) + '=' + QByteArray::number(5 * arrow) + "\r\n";
  // Only the replaced line gets this line end; the rest of the file keeps CR LF.
  for (const QByteArray lineEnd : {"\r\n", "\n", "\r"}) {
    QByteArray file = Written();
    // The search starts at the section's header because the same line can stand in other sections:
    // "0=0" is also in HittingShow and Hit. The line end in front keeps "7=35" from matching
    // inside a longer key.
    file.replace(file.indexOf(entry, file.indexOf("[HittingY]")), entry.size(),
                 "\r\n" + line + lineEnd);
    for (const QByteArray before : {"", ";note\r\n"}) {
      DayRecord record;
      ReadDayFile(before + file, record);
      QCOMPARE(record.HittingY[arrow], expected);
      // The entry of another arrow must be unharmed: for arrow 7 it is the very next line, 8=40,
      // which would be lost if the changed line were taken to end in the wrong place.
      QCOMPARE(record.HittingY[arrow == 8 ? 9 : 8], 5 * (arrow == 8 ? 9 : 8));
    }
  }
}

QTEST_GUILESS_MAIN(DayFileTest)
#include "test_day_file.moc"
