/*
 * Checks both directions between 32-bit integers and text: MakeItAString writes a number in
 * decimal, and ParseInteger reads decimal or hexadecimal text into an optional that is empty when
 * the text is refused. The rows concentrate on the limits of the range, the hex prefixes and stray
 * characters.
 */
#include <QTest>

#include "practice/number_text.h"

class NumberTextTest : public QObject {
  Q_OBJECT
 private slots:
  void numberText_data();
  void numberText();
  void integers_data();
  void integers();
};

void NumberTextTest::numberText_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << 0 << "0";
  QTest::newRow("seven") << 7 << "7";
  QTest::newRow("200") << 200 << "200";
  QTest::newRow("minus one") << -1 << "-1";
  QTest::newRow("largest") << INT32_MAX << "2147483647";
  // Its magnitude, 2147483648, does not fit into an int32, so the digits cannot be had by simply
  // negating the value.
  QTest::newRow("smallest, all 11 characters") << INT32_MIN << "-2147483648";
}

void NumberTextTest::numberText() {
  QFETCH(int, value);
  QFETCH(QString, text);
  QCOMPARE(MakeItAString(value), text);
}

void NumberTextTest::integers_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("value");
  QTest::newRow("decimal") << QByteArray("160") << true << 160;
  QTest::newRow("plus sign") << QByteArray("+5") << true << 5;
  QTest::newRow("negative") << QByteArray("-1") << true << -1;
  QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
  QTest::newRow("leading blanks") << QByteArray("  12") << true << 12;
  QTest::newRow("smallest") << QByteArray("-2147483648") << true << INT32_MIN;
  // Refused, not wrapped around to the smallest value.
  QTest::newRow("one over the largest") << QByteArray("2147483648") << false << 0;
  QTest::newRow("huge key") << QByteArray("99999999999") << false << 0;
  // The prefixes 0x, $ and x all mean hexadecimal, in either case of the x: 1F is 16 + 15 = 31.
  QTest::newRow("0x1F") << QByteArray("0x1F") << true << 31;
  QTest::newRow("$1F") << QByteArray("$1F") << true << 31;
  QTest::newRow("x10") << QByteArray("x10") << true << 16;
  QTest::newRow("0X10") << QByteArray("0X10") << true << 16;
  QTest::newRow("sign before hex ignored") << QByteArray("-0x10") << true << 16;
  // Eight hex digits fill all 32 bits, so values above INT32_MAX come out negative here, while the
  // same size in decimal is refused.
  QTest::newRow("hex pattern is two's complement") << QByteArray("$FFFFFFFF") << true << -1;
  QTest::newRow("nine hex digits") << QByteArray("$123456789") << false << 0;
  QTest::newRow("0x without digits") << QByteArray("0x") << false << 0;
  QTest::newRow("empty") << QByteArray("") << false << 0;
  QTest::newRow("word") << QByteArray("abc") << false << 0;
  QTest::newRow("trailing text") << QByteArray("12a") << false << 0;
  // Blanks are accepted before the number but not after it.
  QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
  QTest::newRow("sign alone") << QByteArray("-") << false << 0;
}

void NumberTextTest::integers() {
  QFETCH(QByteArray, text);
  QFETCH(bool, valid);
  QFETCH(int, value);
  const auto parsed = ParseInteger(std::string_view(text.constData(), size_t(text.size())));
  QCOMPARE(parsed.has_value(), valid);
  // An empty optional must not be dereferenced, so the 0 in the invalid rows is never compared.
  if (valid) QCOMPARE(*parsed, value);
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
