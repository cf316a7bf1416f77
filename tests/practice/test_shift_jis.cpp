#include <iconv.h>

#include <QTest>

#include <optional>

#include "practice/shift_jis.h"

class ShiftJisTest : public QObject {
  Q_OBJECT
 private slots:
  void decodesAsWindowsDoes_data();
  void decodesAsWindowsDoes();
  void encodesLookAlikesAsWindowsDoes_data();
  void encodesLookAlikesAsWindowsDoes();
  void undecodableBytesSurviveARoundTrip_data();
  void undecodableBytesSurviveARoundTrip();
  void everyPairDecodesAsIconvDoesAlone();
  void unencodableCharacterIsNamed_data();
  void unencodableCharacterIsNamed();
  void htmlWritesUnencodableAsReference();
};

void ShiftJisTest::decodesAsWindowsDoes_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("ascii backslash and tilde") << QByteArray("a\\~") << QStringLiteral("a\\~");
  QTest::newRow("wave dash") << QByteArray("\x81\x60") << QStringLiteral("～");
  // The second byte is also the code of a backslash, so the bytes have to be read in pairs: taken
  // one by one, they would yield a stray backslash.
  QTest::newRow("trail byte 5C") << QByteArray("\x95\x5C") << QStringLiteral("表");
  QTest::newRow("NEC row 13") << QByteArray("\x87\x40") << QStringLiteral("①");
  QTest::newRow("IBM extension") << QByteArray("\xFA\x40") << QStringLiteral("ⅰ");
  // A character of a single byte: B1 must not be taken for the first half of a pair.
  QTest::newRow("half-width katakana") << QByteArray("\xB1") << QStringLiteral("ｱ");
  QTest::newRow("kanji and kana") << QByteArray("\x8E\xB8\x82\xA0") << QStringLiteral("失あ");
}

void ShiftJisTest::decodesAsWindowsDoes() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(DecodeShiftJis(bytes), text);
  QCOMPARE(EncodeShiftJis(text), bytes);
}

// Two characters share one code here, so only encoding is checked: decoding can give back just one
// of them.
void ShiftJisTest::encodesLookAlikesAsWindowsDoes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("wave dash U+301C") << QString(QChar(0x301C)) << QByteArray("\x81\x60");
  QTest::newRow("fullwidth tilde U+FF5E") << QString(QChar(0xFF5E)) << QByteArray("\x81\x60");
  QTest::newRow("minus sign U+2212") << QString(QChar(0x2212)) << QByteArray("\x81\x7C");
  QTest::newRow("fullwidth hyphen U+FF0D") << QString(QChar(0xFF0D)) << QByteArray("\x81\x7C");
  QTest::newRow("double bar U+2016") << QString(QChar(0x2016)) << QByteArray("\x81\x61");
  QTest::newRow("parallel U+2225") << QString(QChar(0x2225)) << QByteArray("\x81\x61");
}

void ShiftJisTest::encodesLookAlikesAsWindowsDoes() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QCOMPARE(EncodeShiftJis(text), bytes);
}

void ShiftJisTest::undecodableBytesSurviveARoundTrip_data() {
  QTest::addColumn<QByteArray>("bytes");
  // A blank cannot be the second byte of a pair. The 81 must be kept by itself and the blank stay
  // a blank, not be swallowed with it.
  QTest::newRow("lead byte before a blank") << QByteArray("a\x81 b");
  QTest::newRow("lone 0x80 and 0xFF") << QByteArray("\x80x\xFF");
  // No byte follows to complete the pair, so the decoder must keep the 95 without reading past the
  // end.
  QTest::newRow("lead byte at the end") << QByteArray("abc\x95");
  QTest::newRow("unassigned code") << QByteArray("\x85\x40z");
  // Second codes of a character, which Windows never writes (it writes 纊 as FA 5C, ≒ as
  // 81 E0, Ⅰ as 87 54): found by fuzzing, they came back as the first code.
  QTest::newRow("NEC-selected IBM row ED 40") << QByteArray("\xED\x40");
  // Decoded as ≒, these bytes would be written back as 81 E0 and the file would change without an
  // edit.
  QTest::newRow("NEC row 13 87 90") << QByteArray("\x87\x90");
  QTest::newRow("IBM row FA 4A") << QByteArray("\xFA\x4A");
  // Once EE 53 came back as FB 6F, the raw EE before it paired with FB on the next load.
  QTest::newRow("raw EE before EE 53") << QByteArray("\x01\xEE\xEE\x53\xEE");
}

void ShiftJisTest::undecodableBytesSurviveARoundTrip() {
  QFETCH(QByteArray, bytes);
  // What text the bytes turn into is left open; only their return is required.
  QCOMPARE(EncodeShiftJis(DecodeShiftJis(bytes)), bytes);
}

namespace {

// What glibc's iconv makes of the whole of these bytes, if it converts them all.
std::optional<QByteArray> Iconv(iconv_t converter, QByteArray bytes) {
  char out[8];
  char* in = bytes.data();
  size_t inLeft = size_t(bytes.size());
  char* outPtr = out;
  size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
    return std::nullopt;
  return QByteArray(out, qsizetype(sizeof out - outLeft));
}

}  // namespace

// Each pair of a byte from 0x80 on and any byte is one character where glibc's CP932 makes
// it one that Windows writes with these two bytes, and else its two bytes one by one, which
// a save gives back.
void ShiftJisTest::everyPairDecodesAsIconvDoesAlone() {
  const iconv_t decoder = iconv_open("UTF-16LE", "CP932");
  const iconv_t encoder = iconv_open("CP932", "UTF-16LE");
  int characters = 0;
  for (int lead = 0x80; lead < 0x100; ++lead) {
    for (int trail = 0; trail < 0x100; ++trail) {
      const char bytes[2] = {char(lead), char(trail)};
      const QByteArray pair(bytes, 2);
      const std::optional<QByteArray> unit = Iconv(decoder, pair);
      const bool firstCode = unit && unit->size() == 2 && Iconv(encoder, *unit) == pair;
      const QString expected = firstCode
                                   ? QString(reinterpret_cast<const QChar*>(unit->constData()), 1)
                                   : DecodeShiftJis(pair.first(1)) + DecodeShiftJis(pair.last(1));
      const QString decoded = DecodeShiftJis(pair);
      if (decoded != expected || EncodeShiftJis(decoded) != pair)
        QFAIL(qPrintable(QStringLiteral("%1 %2").arg(lead, 2, 16).arg(trail, 2, 16)));
      characters += firstCode;
    }
  }
  iconv_close(decoder);
  iconv_close(encoder);
  QVERIFY(characters > 7000);  // the code page's double-byte characters
}

void ShiftJisTest::unencodableCharacterIsNamed_data() {
  QTest::addColumn<QString>("character");
  QTest::newRow("an emoji") << QStringLiteral("😀");
  QTest::newRow("euro sign") << QStringLiteral("€");
  // glibc gives these the codes of \ and ~, which would read back as those.
  QTest::newRow("yen sign U+00A5") << QStringLiteral("\u00A5");
  QTest::newRow("overline U+203E") << QStringLiteral("\u203E");
}

void ShiftJisTest::unencodableCharacterIsNamed() {
  QFETCH(QString, character);
  try {
    // Characters that do have codes stand on both sides, so the error must pick out the one that
    // has none.
    EncodeShiftJis(QStringLiteral("的中") + character + QStringLiteral("あ"));
    QFAIL("no code");
  } catch (const UnencodableCharacter& error) {
    // The emoji takes two UTF-16 units, and the error must hold both, not half of the pair.
    QCOMPARE(error.characterText(), character);
  }
}

void ShiftJisTest::htmlWritesUnencodableAsReference() {
  // The references are decimal code points: € is U+20AC, so 8364, and the emoji gives one
  // reference, not one for each UTF-16 unit. The "<" passes unchanged, so escaping markup is up to
  // the caller, and the real backslash and tilde stay distinct from ¥ and ‾.
  QCOMPARE(EncodeShiftJisWithReferences(QStringLiteral("a€😀<¥\\‾~")),
           QByteArray("a&#8364;&#128512;<&#165;\\&#8254;~"));
}

QTEST_GUILESS_MAIN(ShiftJisTest)
#include "test_shift_jis.moc"
