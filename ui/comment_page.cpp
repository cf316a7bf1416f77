#include "ui/comment_page.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "practice/open_day.h"
#include "ui/controls.h"
#include "ui/short_paragraphs.h"

namespace {

constexpr int LowestPanel = 50;
constexpr int HighestPanel = 350;
constexpr int FirstPanelHeight = 142;

// A read-only box that keeps the Tab key, as the comment box does, instead of passing the
// focus on.
class ReadOnlyBox : public QPlainTextEdit {
 public:
  explicit ReadOnlyBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        key->accept();
        return true;
      }
    }
    return QPlainTextEdit::event(event);
  }
};

void SetUpTextBox(QPlainTextEdit* box, int x, int y) {
  box->setGeometry(x, y, 401, 0);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Long words and Japanese text without blanks break where the width ends.
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// What showing a widget does first: tell it the size it was given while hidden.
void DeliverPendingResize(QWidget* widget) {
  if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) return;
  widget->setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent resize(widget->size(), QSize());
  QCoreApplication::sendEvent(widget, &resize);
}

// The box's text layout as it is on screen. A box that was never shown (its page never
// opened) has not wrapped its text at its width yet.
QPlainTextDocumentLayout* LayoutAsShown(QPlainTextEdit* box) {
  DeliverPendingResize(box);              // places the viewport
  DeliverPendingResize(box->viewport());  // wraps the text at the viewport's width
  return qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
}

}  // namespace

CommentPage::CommentPage(OpenDay& day, QWidget* parent)
    : QWidget(parent),
      Label5(
          PlaceLabel(this, QCoreApplication::translate("CommentPage", "今日のコメント："), 8, 4)),
      Memo(new CommentBox(this)),
      UnderPanel(new QWidget(this)),
      Splitter(new CommentSplitter(UnderPanel, FirstPanelHeight, this)),
      Label4(PlaceLabel(
          UnderPanel,
          QCoreApplication::translate("CommentPage", "過去10日分のコメント(参照専用)："), 8, 8)),
      PastMemo(new ReadOnlyBox(UnderPanel)),
      day_(day) {
  SetUpTextBox(Memo, 8, 20);
  SetUpTextBox(PastMemo, 8, 24);
  connect(Memo, &CommentBox::edited, this, &CommentPage::MemoChange);
  connect(Splitter, &CommentSplitter::canResize, this, &CommentPage::SplitterCanResize);
  connect(Splitter, &CommentSplitter::moved, this, &CommentPage::SplitterMoved);
}

void CommentPage::MemoChange() {
  // The box's undo can take the text back to what the day was opened or written with.
  if (Memo->document()->isModified())
    day_.CommentEdited();
  else
    day_.CommentChangesUndone();
}

void CommentPage::DayWritten() {
  Memo->document()->setModified(false);
  // Two writes may fall within one tick of the folder's clock: the digest is read again.
  pastComments_.Forget(day_.dataFolder());
}

void CommentPage::LoadPastComment() {
  QString digest;
  // Setting the text puts the caret and the view at the top, where the newest day is. The
  // blocks read before a failure stay shown.
  const auto show = qScopeGuard([&] { PastMemo->setPlainText(InShortParagraphs(digest)); });
  pastComments_.Append(day_.dataFolder(), digest);
}

void CommentPage::SplitterCanResize(int& NewSize, bool& Accept) {
  if (NewSize < LowestPanel || NewSize > HighestPanel) Accept = false;
}

void CommentPage::SplitterMoved() {
  const int top = Splitter->y();
  PastMemo->resize(PastMemo->width(), height() - top - 36);
  Memo->resize(Memo->width(), top - 28);
}

QStringList CommentPage::CommentLines() const {
  QPlainTextDocumentLayout* layout = LayoutAsShown(Memo);
  QStringList lines;
  for (QTextBlock block = Memo->document()->begin(); block.isValid(); block = block.next()) {
    layout->ensureBlockLayout(block);
    const QTextLayout* text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      QString piece = block.text().mid(line.textStart(), line.textLength());
      // A break made with Shift+Enter ends its display line; the line holds no break.
      if (piece.endsWith(QChar::LineSeparator)) piece.chop(1);
      lines.append(piece);
    }
  }
  // The line after the text's last break is not counted when it is empty.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

void CommentPage::SetComment(const QStringList& lines) {
  const QSignalBlocker blocker(Memo);
  // Each line ends with a break, as when lines are added one by one: a comment of
  // one empty line is then the text "\n".
  Memo->setPlainText(InShortParagraphs(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n'));
}
