/*
 * Updates a copy of the translation file with lupdate, reads it into messages_, and checks that
 * list for missing English and for changed placeholders. initTestCase fills the list once, before
 * the two tests; if it fails, Qt Test skips them.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

// The English of translations/kazenoki_en.ts against the program's sources: lupdate, run
// over every layer as the build's update_translations runs it, finds each text of the
// program; each must have its English, with the same %1…%9 in it.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyTextHasItsEnglish();
  void placeholdersAreKept();

 private:
  struct Message {
    QString context;
    QString source;
    QString translation = {};
    // True only when the translation element has no type attribute, such as "unfinished".
    bool finished = false;
  };
  QList<Message> messages_;
  QTemporaryDir folder_;
};

namespace {

// Sorted, so the English may reorder them: "%2 of %1" and "%1: %2" both give "%1 %2". Repeats are
// kept, so a placeholder used twice must appear twice in both texts.
QString Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    found.append(match.captured());
  std::sort(found.begin(), found.end());
  return found.join(u' ');
}

}  // namespace

// The repository's .ts, brought up to date with the sources in a copy.
void TranslationsTest::initTestCase() {
  const QString ts = folder_.filePath(QStringLiteral("kazenoki_en.ts"));
  // lupdate rewrites the file it is given, so it gets a copy and the source tree stays unchanged.
  QVERIFY(QFile::copy(QStringLiteral(KAZENOKI_SOURCE_DIR "/translations/kazenoki_en.ts"), ts));
  QStringList arguments;
  for (const char* layer : {"practice", "backup", "drawing", "report", "ui", "app"})
    arguments << QStringLiteral(KAZENOKI_SOURCE_DIR "/") + QLatin1String(layer);
  arguments << "-extensions"
            << "cpp,h"
            << "-locations"
            << "none"
            << "-no-obsolete"
            << "-silent"
            << "-ts" << ts;
  QProcess lupdate;
  lupdate.start(QStringLiteral(KAZENOKI_LUPDATE), arguments);
  // Also false when lupdate could not be started.
  QVERIFY(lupdate.waitForFinished(60000));
  QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

  QFile file(ts);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    // A source opens a new message under the latest context name; the translation that follows it
    // fills in that last message.
    if (xml.name() == u"source")
      messages_.append({context, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    if (xml.name() == u"translation") {
      messages_.last().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      messages_.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  // Keeps both tests from passing on an empty or nearly empty list.
  QVERIFY(messages_.size() > 200);
}

void TranslationsTest::everyTextHasItsEnglish() {
  // Gathered first, so that one failure names every text still lacking English.
  QStringList untranslated;
  for (const Message& message : messages_)
    if (!message.finished || message.translation.isEmpty())
      untranslated.append(message.context + QStringLiteral(": ") + message.source);
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

void TranslationsTest::placeholdersAreKept() {
  for (const Message& message : messages_)
    QVERIFY2(Placeholders(message.source) == Placeholders(message.translation),
             qPrintable(message.context + QStringLiteral(": ") + message.translation));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "test_translations.moc"
