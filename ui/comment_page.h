#pragma once

#include <QStringList>
#include <QWidget>

#include "practice/past_comment_digests.h"
#include "ui/comment_box.h"
#include "ui/comment_splitter.h"

class OpenDay;
class QLabel;
class QPlainTextEdit;

// The comment page: the open day's comment above, and below, read-only, the comments of
// the last ten recorded days. A bar between them shares the page's height. The comment is
// the box's text: its lines are the box's display lines.
class CommentPage : public QWidget {
  Q_OBJECT
 public:
  // The box is empty.
  explicit CommentPage(OpenDay& day, QWidget* parent = nullptr);

  // Every change the user makes to the comment marks the day modified, until the box's undo
  // takes every change back.
  void MemoChange();
  // Fills the lower box with the digest of the last ten days' comments, read again only
  // when the record's folder changed since it was last shown. Throws FileError
  // when a day file cannot be read; the days before it stay shown.
  void LoadPastComment();
  // Refuses a drag that would make the lower panel lower than 50 or higher than 350.
  void SplitterCanResize(int& NewSize, bool& Accept);
  // Gives both boxes their heights from the bar's place.
  void SplitterMoved();

  // The comment's lines: the comment box's lines as it displays them.
  QStringList CommentLines() const;
  // Empties the comment box, or fills it with lines, without running MemoChange.
  void SetComment(const QStringList& lines);
  // The day was written: the box's text as it is now is the file's.
  void DayWritten();

  QLabel* const Label5;
  CommentBox* const Memo;
  QWidget* const UnderPanel;
  CommentSplitter* const Splitter;
  QLabel* const Label4;
  QPlainTextEdit* const PastMemo;

 private:
  OpenDay& day_;
  PastCommentDigests pastComments_;
};
