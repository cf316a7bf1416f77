#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The manual page and the bash completion keep up with the program: every command and
// option that its --help names has its place in the manual, and the completion, which
// reads the same help, offers them.

namespace {

QString RunForOutput(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    qFatal("%s did not end normally", qPrintable(program));
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The first word of each line of the help that matches pattern.
QStringList FirstWords(const QString& help, const QString& pattern) {
  QStringList words;
  const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
  for (const QRegularExpressionMatch& match : line.globalMatch(help))
    words.append(match.captured(1));
  return words;
}

// The commands that `kazenoki --help` lists under "Commands:".
QStringList Commands() {
  const QString help = RunForOutput(KAZENOKI_PROGRAM, {"--help"});
  const QString list =
      help.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
  return FirstWords(list, QStringLiteral("^  (\\S+) "));
}

// The options that `kazenoki COMMAND --help` lists, each on a line of its own.
QStringList Options(const QString& command) {
  return FirstWords(RunForOutput(KAZENOKI_PROGRAM, {command, "--help"}),
                    QStringLiteral("^  (-\\S+)"));
}

QString Manual() {
  QFile file(KAZENOKI_MANUAL);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the manual page");
  return QString::fromUtf8(file.readAll());
}

// The manual's text under the heading ".SS title", up to the next heading; empty when it
// has no such heading.
QString Subsection(const QString& manual, const QString& title) {
  const qsizetype start = manual.indexOf(QStringLiteral("\n.SS ") + title + u'\n');
  if (start < 0) return {};
  const QRegularExpression nextHeading(QStringLiteral("\n\\.S[HS] "));
  const qsizetype end = manual.indexOf(nextHeading, start + 1);
  return manual.mid(start, end < 0 ? -1 : end - start);
}

// An option as roff writes it, with its hyphens as minus signs.
QString InRoff(QString option) { return option.replace(u'-', QStringLiteral("\\-")); }

}  // namespace

class ManualAndCompletionTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCommandIsInTheManualWithItsOptions();
  void theProgramsOwnOptionsAreInTheManual();
  void completion_data();
  void completion();
};

void ManualAndCompletionTest::everyCommandIsInTheManualWithItsOptions() {
  const QStringList commands = Commands();
  QVERIFY2(commands.contains("stats"), qPrintable(commands.join(u' ')));
  const QString manual = Manual();
  for (const QString& command : commands) {
    const QString subsection = Subsection(manual, command);
    QVERIFY2(!subsection.isEmpty(), qPrintable("the manual has no .SS " + command));
    const QStringList options = Options(command);
    QVERIFY2(!options.isEmpty(), qPrintable(command + " --help names no option"));
    for (const QString& option : options)
      QVERIFY2(subsection.contains(InRoff(option)),
               qPrintable("the manual's " + command + " does not name " + option));
  }
}

void ManualAndCompletionTest::theProgramsOwnOptionsAreInTheManual() {
  const QString options = Subsection(Manual(), QStringLiteral("Program options"));
  for (const char* option : {"--help", "--version"})
    QVERIFY2(options.contains(InRoff(option)), option);
}

void ManualAndCompletionTest::completion_data() {
  QTest::addColumn<QStringList>("words");  // the command line, the word completed last; DIR
                                           // stands for a folder holding folder/ and file
  QTest::addColumn<QStringList>("offered");

  QTest::newRow("the commands") << QStringList{"kazenoki", ""}
                                << QStringList{"--club", "--help",  "--version", "backup",
                                               "check",  "club",    "export",    "merge",
                                               "report", "restore", "stats"};
  QTest::newRow("a command begun") << QStringList{"kazenoki", "ex"} << QStringList{"export"};
  QTest::newRow("a command's options")
      << QStringList{"kazenoki", "stats", "--"}
      << QStringList{"--data", "--from", "--help", "--json", "--to"};
  QTest::newRow("after another option")
      << QStringList{"kazenoki", "export", "--csv", "days", "-"}
      << QStringList{"--csv", "--data", "--from", "--help", "--to", "-o"};
  QTest::newRow("a value from a list")
      << QStringList{"kazenoki", "export", "--csv", ""} << QStringList{"arrows", "days"};
  QTest::newRow("a folder for DIR")
      << QStringList{"kazenoki", "report", "--data", "DIR/"} << QStringList{"DIR/folder"};
  QTest::newRow("the window's club folder")
      << QStringList{"kazenoki", "--club", "DIR/"} << QStringList{"DIR/folder"};
  QTest::newRow("a command's club folder")
      << QStringList{"kazenoki", "club", "--club", "DIR/"} << QStringList{"DIR/folder"};
  QTest::newRow("a file for FILE")
      << QStringList{"kazenoki", "export", "-o", "DIR/"} << QStringList{"DIR/file", "DIR/folder"};
  QTest::newRow("nothing for a date")
      << QStringList{"kazenoki", "stats", "--from", ""} << QStringList{};
  QTest::newRow("an operand: a file")
      << QStringList{"kazenoki", "restore", "DIR/"} << QStringList{"DIR/file", "DIR/folder"};
  QTest::newRow("no operand: the options")
      << QStringList{"kazenoki", "stats", ""}
      << QStringList{"--data", "--from", "--help", "--json", "--to"};
  QTest::newRow("an unknown command")
      << QStringList{"kazenoki", "statistics", "--"} << QStringList{"--help"};
}

// As bash does on Tab: the completion function with the words of the command line, the
// program found on the PATH; in English and in a Japanese locale, where the help is Japanese.
void ManualAndCompletionTest::completion() {
  QFETCH(QStringList, words);
  QFETCH(QStringList, offered);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("folder"));
  QFile file(dir.filePath("file"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  words.replaceInStrings(QStringLiteral("DIR"), dir.path());
  offered.replaceInStrings(QStringLiteral("DIR"), dir.path());

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", QFileInfo(KAZENOKI_PROGRAM).path() + u':' + environment.value("PATH"));
  const QString script = QStringLiteral(
      "source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _kazenoki; "
      "printf '%s\\n' \"${COMPREPLY[@]}\"");
  for (const QString japanese : {"", "ja_JP.UTF-8"}) {
    if (!japanese.isEmpty()) {
      environment.remove("LC_ALL");
      environment.insert("LANG", japanese);
    }
    QStringList reply =
        RunForOutput("bash", QStringList{"-c", script, KAZENOKI_COMPLETION} + words, environment)
            .split(u'\n', Qt::SkipEmptyParts);
    reply.sort();
    QCOMPARE(reply, offered);
  }
}

QTEST_GUILESS_MAIN(ManualAndCompletionTest)
#include "test_manual_and_completion.moc"
