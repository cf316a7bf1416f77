/*
 * Exercises the comment page with keys, pastes, drops, input-method and mouse events, then looks
 * at the box's text, the day's modified flag and the day file. The lines are stored as displayed,
 * so wrapping decides what the file holds, and several tests compare the box, the file and the
 * reopened day. Many tests type on Today and then click Other, because leaving an edited day is
 * what writes it and rebuilds the digest. PageAlone serves where a day must count as written while
 * typed text stays in the box. The splitter tests check pixel positions at the window's starting
 * size.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <utility>

#include "common/ui/page_alone.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"
#include "ui/short_paragraphs.h"

namespace {

const QDate Today(2026, 12, 15);
// A date to move to: clicking it makes the window leave Today, which is written if it was edited.
const QDate Other(2026, 12, 10);
const int TextWidth = 377;  // the comment box's viewport less its text margins
const QString Rule(45, u'-');

// The line end after the comment matters: an empty comment yields one empty line, not none.
QByteArray DayWithComment(const QByteArray& comment) {
  return "[Hit]\r\n0=1\r\n\r\n[Comment]\r\n" + comment + "\r\n";
}

// The comment lines of a day file as the program wrote them.
QStringList StoredComment(const QByteArray& file) {
  const qsizetype marker = file.indexOf("[Comment]\r\n");
  if (marker < 0) return {};
  // 11 is the length of the marker together with its line end.
  QString tail = QString::fromUtf8(file.mid(marker + 11));  // the tests write ASCII only
  // Without dropping the last line end, the split would add an empty line after the final one.
  tail.chop(2);
  return tail.split(QStringLiteral("\r\n"));
}

// A clipboard whose owner answers once and leaves, as a program that is closing does: its
// text can be read once, and then it offers nothing.
class LeavingClipboard : public QMimeData {
 public:
  explicit LeavingClipboard(QString text) : text_(std::move(text)) {}
  QStringList formats() const override {
    return gone_ ? QStringList() : QStringList{QStringLiteral("text/plain")};
  }

 protected:
  // QMimeData declares this method const, hence the mutable flag. The first successful read sets
  // it, and from then on formats() is empty too, so code that asks for the formats or the text a
  // second time gets nothing.
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (gone_ || format != u"text/plain") return {};
    gone_ = true;
    return text_;
  }

 private:
  QString text_;
  mutable bool gone_ = false;
};

void ShowCommentPage(WindowFixture& fixture) {
  // The page has to be on top and the window active before the box can take the keyboard focus, so
  // setFocus comes last.
  fixture.form->PageControl->setCurrentIndex(2);
  fixture.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));
  fixture.form->TabSheet3->Memo->setFocus();
}

// A release reports no button as still held; a press and the moves report the left one.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint position) {
  QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Presses the splitter and moves it by dy pixels, one pixel a step as a hand does.
void StartDrag(QWidget* splitter, int dy) {
  // Halfway down the splitter, which is 8 pixels high.
  const QPoint start(100, 4);
  SendMouse(splitter, QEvent::MouseButtonPress, start);
  const int step = dy < 0 ? -1 : 1;
  // Runs up to and including dy: for -40 it sends -1 to -40. For 0 the end value equals the first
  // step, so the press is followed by no move at all. Positions are relative to the splitter,
  // which stays where it is until the release.
  for (int moved = step; moved != dy + step; moved += step)
    SendMouse(splitter, QEvent::MouseMove, start + QPoint(0, moved));
}

// Lets go at the point of the press, whatever the distance moved, so the new height has to come
// from the last move event and not from the release.
void Release(QWidget* splitter) { SendMouse(splitter, QEvent::MouseButtonRelease, QPoint(100, 4)); }

// Drags text from elsewhere over the widget and drops it there.
void Drop(QWidget* widget, const QString& text) {
  // The data can live on the stack because sendEvent handles an event before it returns. Enter,
  // move and drop follow in the order of a real drag.
  QMimeData dragged;
  dragged.setText(text);
  const QPoint at(20, 20);
  QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
}

// Rows of a table of one text: paragraphs that wrap at blanks and within a word.
void AddEnglishParagraphs() {
  QTest::newRow("words") << QStringLiteral(
                                "The archer raises the bow, draws it full and waits until the "
                                "release comes by itself; the arrow strikes the target.")
                                .repeated(2);
  // The wrap falls at a run of two blanks, and neither may be lost when the lines are joined
  // again.
  QTest::newRow("two blanks where it wraps")
      << QStringLiteral("abcdefghij  ").repeated(12) + QStringLiteral("end");
  // There is no blank to break at, so this has to break between characters.
  QTest::newRow("a word wider than the box") << QString(150, u'w');
}

int WidthOf(const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(text);
}

// The splitter's drag line is drawn in pure black, so one such pixel in the row tells that the
// line is there.
bool HasBlackPixelInRow(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixelColor(x, y) == Qt::black) return true;
  return false;
}

}  // namespace

class CommentPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void commentLinesEndAtBreaks_data();
  void commentLinesEndAtBreaks();
  void japaneseWrapsBetweenCharacters();
  void englishWrapsAtBlanks_data();
  void englishWrapsAtBlanks();
  void boxNeverShownWrapsAsShown();
  void displayLinesAreTheSameTypedSavedOrHandMade_data();
  void displayLinesAreTheSameTypedSavedOrHandMade();
  void wideTypedLineIsStoredAsTwoLines();
  void everyEditMarksTheDay_data();
  void everyEditMarksTheDay();
  void loadingAndClearingDoNotMarkTheDay();
  void compositionMarksTheDayOnlyWhenTheTextChanges_data();
  void compositionMarksTheDayOnlyWhenTheTextChanges();
  void nulNeverEntersTheBox_data();
  void nulNeverEntersTheBox();
  void pasteFromAClipboardThatLeaves();
  void tabKeyStaysInBothBoxes();
  void splitterStartsWithTheLayoutRule();
  void splitterStopsAtTheLimits_data();
  void splitterStopsAtTheLimits();
  void splitterShowsTheDragBeforeApplyingIt();
  void splitterRefusesPanelsOutsideTheLimits_data();
  void splitterRefusesPanelsOutsideTheLimits();
  void digestFollowsEveryWrite();
  void digestShowsItsTopAfterRebuilding();
  void unreadableDayFileIsLeftOutOfTheDigest();
};

void CommentPageTest::commentLinesEndAtBreaks_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("expected");
  // A day file loads its lines; typing a line break makes a line end.
  QTest::newRow("loaded abc") << DayWithComment("abc") << QString() << QStringList{"abc"};
  // One empty line and no line at all are different comments: here a line end follows the marker's
  // own, in the next row nothing does.
  QTest::newRow("loaded empty line") << DayWithComment("") << QString() << QStringList{""};
  QTest::newRow("loaded nothing") << QByteArray("[Hit]\r\n0=1\r\n[Comment]\r\n") << QString()
                                  << QStringList{};
  // The final break ends the line and does not begin another one.
  QTest::newRow("typed abc and a break") << QByteArray() << "abc\n" << QStringList{"abc"};
  QTest::newRow("typed break") << QByteArray() << "\n" << QStringList{""};
  // The last line counts although no break follows it, and its leading tab is kept.
  QTest::newRow("typed empty lines between")
      << QByteArray() << "a\n\n\tb" << QStringList{"a", "", "\tb"};
}

void CommentPageTest::commentLinesEndAtBreaks() {
  QFETCH(QByteArray, file);
  QFETCH(QString, typed);
  QFETCH(QStringList, expected);
  WindowFixture fixture(Today);
  if (!file.isEmpty()) fixture.writeDay(Today, file);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  // Breaks go in as the Return key and other characters as typed text, one at a time, so the box
  // handles them as it does a user's typing.
  for (const QChar c : typed) {
    if (c == u'\n')
      QTest::keyClick(fixture.form->TabSheet3->Memo, Qt::Key_Return);
    else
      QTest::keyClicks(fixture.form->TabSheet3->Memo, QString(c));
  }
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), expected);
}

void CommentPageTest::japaneseWrapsBetweenCharacters() {
  // 70 characters of 12 pixels: 31 fit into one line of the box.
  const QString paragraph = QString(QStringLiteral("的中")).repeated(35);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  fixture.form->TabSheet3->Memo->setPlainText(paragraph);
  const QStringList lines = fixture.form->TabSheet3->CommentLines();
  // 31 characters take 372 of the 377 pixels, and a 32nd would need 384; so 70 characters split
  // into 31, 31 and 8.
  QCOMPARE(lines, QStringList({paragraph.left(31), paragraph.mid(31, 31), paragraph.mid(62)}));
  // The lines that the page reports must agree with the box's own layout.
  QCOMPARE(fixture.form->TabSheet3->Memo->document()->firstBlock().layout()->lineCount(), 3);
}

void CommentPageTest::englishWrapsAtBlanks_data() {
  QTest::addColumn<QString>("paragraph");
  AddEnglishParagraphs();
}

void CommentPageTest::englishWrapsAtBlanks() {
  QFETCH(QString, paragraph);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  fixture.form->TabSheet3->Memo->setPlainText(paragraph);
  const QStringList lines = fixture.form->TabSheet3->CommentLines();
  QVERIFY(lines.size() >= 2);
  // Wrapping drops nothing: the blanks at a break stay at the end of their line.
  QCOMPARE(lines.join(QString()), paragraph);
  const QFont font = fixture.form->TabSheet3->Memo->font();
  const bool hasBlanks = paragraph.contains(u' ');
  // The last line is left out, since no following word made it end.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    // Blanks at the end of a line may hang over the edge, so they are not measured.
    QVERIFY(WidthOf(lines[i].trimmed(), font) <= TextWidth);
    // A line ends where the next word (or character) no longer fits.
    const QString next = hasBlanks ? lines[i + 1].section(u' ', 0, 0) : lines[i + 1].left(1);
    QVERIFY2(WidthOf(lines[i] + next, font) > TextWidth, qPrintable(lines[i]));
    if (hasBlanks) QVERIFY(lines[i].endsWith(u' '));
  }
}

void CommentPageTest::boxNeverShownWrapsAsShown() {
  const QByteArray paragraph =
      QByteArray("the quick brown fox jumps over the lazy dog ").repeated(4);
  WindowFixture fixture(Today);
  fixture.writeDay(Today, DayWithComment(paragraph));
  // Build and FormCreate load the day without showing the window, so the page has to wrap its text
  // before the box was ever laid out on the screen.
  fixture.Build();
  QVERIFY(fixture.form->FormCreate());
  const QStringList beforeShown = fixture.form->TabSheet3->CommentLines();
  fixture.form->show();  // the comment page stays hidden behind the first page
  const QStringList pageHidden = fixture.form->TabSheet3->CommentLines();
  ShowCommentPage(fixture);
  // Lets pending layout events run before the shown box is compared.
  QTest::qWait(0);
  QCOMPARE(beforeShown, fixture.form->TabSheet3->CommentLines());
  QCOMPARE(pageHidden, beforeShown);
  // The file has one comment line, so the first block holds all the text and its line count is the
  // number of display lines.
  QCOMPARE(beforeShown.size(),
           fixture.form->TabSheet3->Memo->document()->firstBlock().layout()->lineCount());
  QVERIFY(beforeShown.size() >= 3);
}

void CommentPageTest::displayLinesAreTheSameTypedSavedOrHandMade_data() {
  QTest::addColumn<QString>("text");  // \n is Enter, U+2028 Shift+Enter
  QTest::newRow("Japanese") << QString(QStringLiteral("的中")).repeated(35);
  AddEnglishParagraphs();
  QTest::newRow("tabs") << QStringLiteral("\t的中\tabc").repeated(12);
  QTest::newRow("empty lines and breaks")
      << QStringLiteral("first\u2028second\n\n\u2028third line, ") + QString(60, u'x');
  // The phrase has 16 characters, so this many repeats come as near to the limit as whole phrases
  // can without passing it.
  QTest::newRow("a paragraph of the longest length")
      << QStringLiteral("the arrow flies ").repeated(LongestParagraph / 16);
}

void CommentPageTest::displayLinesAreTheSameTypedSavedOrHandMade() {
  QFETCH(QString, text);
  // A third day holds the same text as a hand would write it: not wrapped, with both kinds of
  // break as line ends.
  const QDate handMade(2026, 12, 1);
  WindowFixture fixture(Today);
  fixture.writeDay(
      handMade,
      HandMadeDay().Comment(text.split(QRegularExpression(QStringLiteral("\n|\u2028")))).File());
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QApplication::clipboard()->setText(text);
  QTest::keySequence(fixture.form->TabSheet3->Memo, QKeySequence::Paste);
  const QStringList lines = fixture.form->TabSheet3->CommentLines();
  QVERIFY(lines.size() >= 3);

  // Leaving writes Today, and the file must hold the display lines themselves, already wrapped.
  fixture.ClickDate(Other);
  DayRecord stored;
  QCOMPARE(ReadDayFile(fixture.readDay(Today), stored), lines);
  // The hand-made file has to wrap to the same lines. Today's file, read next, has its wraps
  // stored as line ends, and wrapping those lines again must change nothing.
  fixture.ClickDate(handMade);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), lines);
  fixture.ClickDate(Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), lines);
}

void CommentPageTest::wideTypedLineIsStoredAsTwoLines() {
  const QString typed = QStringLiteral(
      "a line typed wider than the comment box, which wraps it on the screen and shows it as two");
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QTest::keyClicks(fixture.form->TabSheet3->Memo, typed);
  QVERIFY(fixture.form->openDay().record().DayModified);
  fixture.ClickDate(Other);
  const QStringList stored = StoredComment(fixture.readDay(Today));
  QCOMPARE(stored.size(), 2);
  // Joined without a separator, the two lines give the typed text back, so the blank at the wrap
  // was stored too.
  QCOMPARE(stored.join(QString()), typed);
  // Reopened, the two lines stay two lines.
  fixture.ClickDate(Today);
  // The wrap has become a real break between two paragraphs, and a loaded comment ends with a
  // break as well.
  QCOMPARE(fixture.form->TabSheet3->Memo->toPlainText(), stored.join(u'\n') + u'\n');
}

void CommentPageTest::everyEditMarksTheDay_data() {
  QTest::addColumn<QString>("typedBefore");  // typed, then the day counts as written
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<QKeySequence>("edit");
  QTest::addColumn<QString>("expected");
  // The x lands before abc because loading a comment leaves the cursor at the top.
  QTest::newRow("typing") << QString() << false << QKeySequence(Qt::Key_X) << "xabc\n";
  QTest::newRow("deleting") << QString() << false << QKeySequence(QKeySequence::Delete) << "bc\n";
  QTest::newRow("pasting") << QString() << false << QKeySequence(QKeySequence::Paste)
                           << "pasteabc\n";
  // Selecting all takes the final break along, so cutting leaves the box empty.
  QTest::newRow("cutting") << QString() << true << QKeySequence(QKeySequence::Cut) << "";
  // Undo reaches back past the write: taking out the z leaves the box different from what was
  // written, so the day must count as edited again.
  QTest::newRow("undoing") << "z" << false << QKeySequence(QKeySequence::Undo) << "abc\n";
}

// The page alone: typed text stays in the box while the day counts as written again.
void CommentPageTest::everyEditMarksTheDay() {
  QFETCH(QString, typedBefore);
  QFETCH(bool, selectAll);
  QFETCH(QKeySequence, edit);
  QFETCH(QString, expected);
  PageAlone<CommentPage> alone;
  CommentBox* memo = alone.page.Memo;
  alone.page.SetComment({"abc"});
  // Set for each row, though pasting alone needs it; the cutting row replaces it with its own
  // text.
  QApplication::clipboard()->setText(QStringLiteral("paste"));
  QTest::keyClicks(memo, typedBefore);
  // As after a write: the day is its file's again, the box's text the file's; the box's
  // undo stays.
  alone.day.Open(Today);
  alone.page.DayWritten();
  if (selectAll) QTest::keySequence(memo, QKeySequence::SelectAll);
  QVERIFY(!alone.day.isModified());  // moving and selecting are no edits
  QTest::keySequence(memo, edit);
  QCOMPARE(memo->toPlainText(), expected);
  QVERIFY(alone.day.isModified());
}

void CommentPageTest::loadingAndClearingDoNotMarkTheDay() {
  // A file as a hand might leave it: written again, it would change.
  const QByteArray handMade = "; kept by hand\r\n[Hit]\r\n0 = 1\r\n[Comment]\r\nold\r\n";
  WindowFixture fixture(Today);
  fixture.writeDay(Today, handMade);
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.form->TabSheet3->Memo->toPlainText(), QStringLiteral("old\n"));
  QVERIFY(!fixture.form->openDay().record().DayModified);
  fixture.ClickDate(Other);  // loads nothing: the comment box is emptied
  QCOMPARE(fixture.form->TabSheet3->Memo->toPlainText(), QString());
  QVERIFY(!fixture.form->openDay().record().DayModified);
  fixture.ClickDate(Today);
  QVERIFY(fixture.Close());
  // Byte for byte the same: loading, leaving, reopening and closing wrote nothing, and the visit
  // to the other day left no file.
  QCOMPARE(fixture.readDay(Today), handMade);
  QVERIFY(!fixture.dayExists(Other));
}

void CommentPageTest::compositionMarksTheDayOnlyWhenTheTextChanges_data() {
  QTest::addColumn<QByteArray>("file");     // today's day file; empty for none
  QTest::addColumn<bool>("overSelection");  // all the loaded comment is selected first
  QTest::addColumn<QString>("committed");   // ends the composition; empty to cancel it
  QTest::addColumn<QString>("text");        // the box's text afterwards
  QTest::addColumn<bool>("modified");
  const QByteArray withAbc = DayWithComment("abc");
  QTest::newRow("cancelled") << QByteArray() << false << QString() << "" << false;
  QTest::newRow("cancelled in a loaded comment") << withAbc << false << QString() << "abc\n"
                                                 << false;
  QTest::newRow("committed") << QByteArray() << false << QStringLiteral("弓道") << "弓道" << true;
  // Starting to compose removes the selected text, and cancelling does not bring it back. The text
  // has changed, so the day counts as edited although nothing was committed.
  QTest::newRow("cancelled over a selection, which it took away")
      << withAbc << true << QString() << "" << true;
}

void CommentPageTest::compositionMarksTheDayOnlyWhenTheTextChanges() {
  QFETCH(QByteArray, file);
  QFETCH(bool, overSelection);
  QFETCH(QString, committed);
  QFETCH(QString, text);
  QFETCH(bool, modified);
  WindowFixture fixture(Today);
  if (!file.isEmpty()) fixture.writeDay(Today, file);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QPlainTextEdit* box = fixture.form->TabSheet3->Memo;
  if (overSelection) QTest::keySequence(box, QKeySequence::SelectAll);
  // Two preedit texts in a row, as when a word grows while it is composed. Preedit text is not
  // part of the document, so toPlainText leaves it out.
  for (const QString& preedit : {QStringLiteral("き"), QStringLiteral("きゅうど")}) {
    QInputMethodEvent compose(preedit, {});
    QApplication::sendEvent(box, &compose);
  }
  // An event without preedit text ends the composition: its commit string goes into the box, and
  // an empty one cancels.
  QInputMethodEvent end;
  end.setCommitString(committed);
  QApplication::sendEvent(box, &end);
  QCOMPARE(box->toPlainText(), text);
  QCOMPARE(fixture.form->openDay().record().DayModified, modified);

  // Leaving the day writes it only when its text changed.
  const QStringList lines = fixture.form->TabSheet3->CommentLines();
  fixture.ClickDate(Other);
  // A day without a file reads as empty, so this also covers the cancelled row that must not
  // create one.
  QCOMPARE(fixture.readDay(Today) != file, modified);
  fixture.ClickDate(Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), lines);
  // Erase is enabled when the day has a file, either one it came with or one written just now,
  // even if the comment in it is empty.
  QCOMPARE(fixture.form->Panel->Erase->isEnabled(), !file.isEmpty() || modified);
}

void CommentPageTest::nulNeverEntersTheBox_data() {
  QTest::addColumn<QString>("way");
  // Each way reaches the box through a different kind of event, so each has to be filtered.
  for (const char* way : {"pasted", "dropped", "typed", "composed"}) QTest::newRow(way) << way;
}

void CommentPageTest::nulNeverEntersTheBox() {
  QFETCH(QString, way);
  // The NUL stands between two letters, so the expected "ab" shows that it alone is dropped while
  // the break and the second line stay. A day file's text ends at a NUL, so one that got in would
  // cost the rest of the comment when the file is read.
  const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b\nsecond line");
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QPlainTextEdit* box = fixture.form->TabSheet3->Memo;
  if (way == u"pasted") {
    QApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
  } else if (way == u"dropped") {
    Drop(box->viewport(), text);
  } else if (way == u"typed") {
    // A single key press that carries the whole text, NUL and line break included.
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_A, text, Qt::NoModifier);
  } else {
    QInputMethodEvent compose(QStringLiteral("b"), {});
    QApplication::sendEvent(box, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
  }
  QVERIFY(fixture.form->openDay().record().DayModified);
  fixture.ClickDate(Other);
  QVERIFY(fixture.readDay(Today).endsWith("[Comment]\r\nab\r\nsecond line\r\n"));
  fixture.ClickDate(Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList({"ab", "second line"}));
}

void CommentPageTest::pasteFromAClipboardThatLeaves() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  // The clipboard takes ownership of the object. The paste gets one read of the text, so it must
  // keep that result and not ask the clipboard again.
  QApplication::clipboard()->setMimeData(new LeavingClipboard(QStringLiteral("会を長く")));
  QTest::keySequence(fixture.form->TabSheet3->Memo, QKeySequence::Paste);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"会を長く"});
  QVERIFY(fixture.form->openDay().record().DayModified);
}

void CommentPageTest::tabKeyStaysInBothBoxes() {
  WindowFixture fixture(Today);
  fixture.writeDay(Other, DayWithComment("past"));
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("a"));
  // Tab goes in as a character and must not move the focus to the next widget.
  QTest::keyClick(fixture.form->TabSheet3->Memo, Qt::Key_Tab);
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("b"));
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"a\tb"});
  QCOMPARE(QApplication::focusWidget(), fixture.form->TabSheet3->Memo);

  const QString digest = fixture.form->TabSheet3->PastMemo->toPlainText();
  fixture.form->TabSheet3->PastMemo->setFocus();
  // The digest cannot be edited: Tab and x leave its text as it was, yet Tab must not leave the
  // box here either.
  QTest::keyClick(fixture.form->TabSheet3->PastMemo, Qt::Key_Tab);
  QTest::keyClicks(fixture.form->TabSheet3->PastMemo, QStringLiteral("x"));
  QCOMPARE(QApplication::focusWidget(), fixture.form->TabSheet3->PastMemo);
  QCOMPARE(fixture.form->TabSheet3->PastMemo->toPlainText(), digest);

  // Shift+Enter breaks the line as Enter does.
  fixture.form->TabSheet3->Memo->setFocus();
  QTest::keyClick(fixture.form->TabSheet3->Memo, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("c"));
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList({"a\tb", "c"}));
}

void CommentPageTest::splitterStartsWithTheLayoutRule() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  TForm1& form = *fixture.form;
  // The parts fill the page's height: 264 above the splitter, 8 for the splitter and 142 below it
  // make 414. The comment box ends at 20 + 236 = 256, 8 pixels above the splitter; the digest ends
  // at 24 + 114 = 138, 4 above the panel's lower edge.
  QCOMPARE(form.TabSheet3->size(), QSize(417, 414));
  QCOMPARE(form.TabSheet3->Splitter->geometry(), QRect(0, 264, 417, 8));
  QCOMPARE(form.TabSheet3->UnderPanel->geometry(), QRect(0, 272, 417, 142));
  QCOMPARE(form.TabSheet3->Memo->geometry(), QRect(8, 20, 401, 236));
  QCOMPARE(form.TabSheet3->PastMemo->geometry(), QRect(8, 24, 401, 114));
  QCOMPARE(form.TabSheet3->Splitter->cursor().shape(), Qt::SizeVerCursor);
}

void CommentPageTest::splitterStopsAtTheLimits_data() {
  QTest::addColumn<int>("dy");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("memoHeight");
  QTest::addColumn<int>("viewHeight");
  // A panel of 350 puts the splitter at 414 - 8 - 350 = 56. The comment box is 28 less than that,
  // and the digest 28 less than the panel, so 28 and 322.
  QTest::newRow("up to a panel of 350") << -400 << 56 << 28 << 322;
  // 414 - 8 - 50 = 356. The pointer moves 400 pixels, past the limit: the splitter stops there,
  // and the drag is not thrown away.
  QTest::newRow("down to a panel of 50") << 400 << 356 << 328 << 22;
  // 264 - 40 = 224, which leaves a panel of 182 and a digest of 154.
  QTest::newRow("between") << -40 << 224 << 196 << 154;
  QTest::newRow("a drag that changes nothing") << 0 << 264 << 236 << 114;
}

void CommentPageTest::splitterStopsAtTheLimits() {
  QFETCH(int, dy);
  QFETCH(int, top);
  QFETCH(int, memoHeight);
  QFETCH(int, viewHeight);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  TForm1& form = *fixture.form;
  StartDrag(form.TabSheet3->Splitter, dy);
  Release(form.TabSheet3->Splitter);
  QCOMPARE(form.TabSheet3->Splitter->y(), top);
  QCOMPARE(form.TabSheet3->UnderPanel->geometry(), QRect(0, top + 8, 417, 414 - top - 8));
  QCOMPARE(form.TabSheet3->Memo->geometry(), QRect(8, 20, 401, memoHeight));
  QCOMPARE(form.TabSheet3->PastMemo->geometry(), QRect(8, 24, 401, viewHeight));
}

void CommentPageTest::splitterShowsTheDragBeforeApplyingIt() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  TForm1& form = *fixture.form;
  // Row 100 crosses the comment box, which is still empty, so there is no text that could supply a
  // black pixel.
  QVERIFY(!HasBlackPixelInRow(form.TabSheet3->grab().toImage(), 100));
  StartDrag(form.TabSheet3->Splitter, -160);  // the line now stands at 104
  // Nothing is resized while the button is down; the line alone moves.
  QCOMPARE(form.TabSheet3->UnderPanel->height(), 142);
  QCOMPARE(form.TabSheet3->Memo->height(), 236);
  // The splitter is 8 pixels high, so 108 is the middle of where it would stand.
  QVERIFY(HasBlackPixelInRow(form.TabSheet3->grab().toImage(), 108));
  Release(form.TabSheet3->Splitter);
  QVERIFY(!HasBlackPixelInRow(form.TabSheet3->grab().toImage(), 108));
  // The release moves 160 pixels from the comment box to the panel: 142 + 160 = 302 and 236 - 160
  // = 76.
  QCOMPARE(form.TabSheet3->UnderPanel->height(), 302);
  QCOMPARE(form.TabSheet3->Memo->height(), 76);
}

void CommentPageTest::splitterRefusesPanelsOutsideTheLimits_data() {
  QTest::addColumn<int>("newSize");
  QTest::addColumn<bool>("accepted");
  // Both limits are included: 50 and 350 pass, and the sizes one pixel outside them do not.
  QTest::newRow("49") << 49 << false;
  QTest::newRow("50") << 50 << true;
  QTest::newRow("350") << 350 << true;
  QTest::newRow("351") << 351 << false;
}

void CommentPageTest::splitterRefusesPanelsOutsideTheLimits() {
  QFETCH(int, newSize);
  QFETCH(bool, accepted);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  // Starts as true, so a refusal has to clear it.
  bool accept = true;
  int size = newSize;
  fixture.form->TabSheet3->SplitterCanResize(size, accept);
  QCOMPARE(accept, accepted);
  // A size outside the limits is refused as it is, not changed to the nearest limit.
  QCOMPARE(size, newSize);
}

void CommentPageTest::digestFollowsEveryWrite() {
  WindowFixture fixture(Today);
  fixture.writeDay(Other, DayWithComment("earlier"));
  QVERIFY(fixture.Start());
  // An entry is the heading with its rule, the comment's lines and two empty lines.
  const QString earlier = QStringLiteral("・2026年12月10日%1\nearlier\n\n\n").arg(Rule);
  // Read once the window has painted.
  QTRY_COMPARE(fixture.form->TabSheet3->PastMemo->toPlainText(), earlier);
  ShowCommentPage(fixture);
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("today"));
  QCOMPARE(fixture.form->TabSheet3->PastMemo->toPlainText(), earlier);  // not before it is written
  fixture.ClickDate(Other);
  // The newest day comes first. Leaving Today has written it and rebuilt the digest by the time
  // the click returns, so this comparison does not poll.
  QCOMPARE(fixture.form->TabSheet3->PastMemo->toPlainText(),
           QStringLiteral("・2026年12月15日%1\ntoday\n\n\n").arg(Rule) + earlier);
}

void CommentPageTest::digestShowsItsTopAfterRebuilding() {
  WindowFixture fixture(Today);
  // Ten entries of this length are far higher than the view's 114 pixels, so there is something to
  // scroll.
  for (int day = 1; day <= 10; ++day)
    fixture.writeDay(QDate(2026, 11, day), DayWithComment("a comment\r\nof three\r\nlines"));
  QVERIFY(fixture.Start());
  ShowCommentPage(fixture);
  QPlainTextEdit* view = fixture.form->TabSheet3->PastMemo;
  // Moved to the end first, so that the zero positions below can come from nothing but the
  // rebuild.
  view->moveCursor(QTextCursor::End);
  view->ensureCursorVisible();
  QVERIFY(view->verticalScrollBar()->value() > 0);
  // An edit is needed, since leaving an unchanged day writes nothing.
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("x"));
  fixture.ClickDate(Other);
  QCOMPARE(view->verticalScrollBar()->value(), 0);
  QCOMPARE(view->textCursor().position(), 0);
  QVERIFY(view->toPlainText().startsWith(QStringLiteral("・2026年12月15日")));
}

// A day file that cannot be read is left out of the digest, as from the analysis page; the
// days after it are shown.
void CommentPageTest::unreadableDayFileIsLeftOutOfTheDigest() {
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2026, 12, 20), DayWithComment("later"));
  // A link whose target does not exist is listed in the folder but cannot be opened. Its date lies
  // between the two readable days, so the digest has to go on past it to reach the 16th.
  QVERIFY(QFile::link(fixture.dataFolder() + "nowhere", fixture.dayPath(QDate(2026, 12, 18))));
  fixture.writeDay(QDate(2026, 12, 16), DayWithComment("earlier"));
  QVERIFY(fixture.Start());
  QTRY_COMPARE(
      fixture.form->TabSheet3->PastMemo->toPlainText(),
      QStringLiteral("・2026年12月20日%1\nlater\n\n\n・2026年12月16日%1\nearlier\n\n\n").arg(Rule));
  QCOMPARE(fixture.desktop.errors, QStringList());
}

QTEST_MAIN(CommentPageTest)
#include "test_comment_page.moc"
