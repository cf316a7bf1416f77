// The comment page: the day's comment above, the last ten days' comments below.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/controls.h"
#include "ui/form1.h"

// Builds an editable box over a read-only one; edits to the first set DayModified, and
// CommentLines reads its text back for saving.
void TForm1::CreateCommentPage() {
  Label5 = PlaceLabel(TabSheet3, QStringLiteral("今日のコメント："), 8, 4);
  Memo = new QPlainTextEdit(TabSheet3);
  Memo->setGeometry(8, 20, 401, 236);
  UnderPanel = new QWidget(TabSheet3);
  UnderPanel->setGeometry(0, 272, 417, 142);
  Label4 = PlaceLabel(UnderPanel, QStringLiteral("過去10日分のコメント(参照専用)："), 8, 8);
  PastMemo = new QPlainTextEdit(UnderPanel);
  PastMemo->setGeometry(8, 24, 401, 114);
  PastMemo->setReadOnly(true);
  connect(Memo, &QPlainTextEdit::textChanged, this, &TForm1::MemoChange);
}

// Code that fills Memo fires this too, so SetComment blocks its signals.
void TForm1::MemoChange() { record_.DayModified = true; }

void TForm1::LoadPastComment() {}

void TForm1::SplitterMoved() {}

QStringList TForm1::CommentLines() const {
  QStringList lines;
  for (QTextBlock block = Memo->document()->begin(); block.isValid(); block = block.next())
    lines.append(block.text());
  // A closing break leaves an empty last block: "a\n" gives one line, "\n" one empty line, and an
  // empty box none.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}
