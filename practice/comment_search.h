#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "practice/practice_history.h"

// The form in which comments and the text searched for are compared: Unicode NFKC (ＡＢＣ
// is ABC, ｶﾅ is カナ), case-folded (ABC is abc), and katakana as hiragana (カナ is かな), so
// that a word is found however it was written.
QString SearchForm(const QString& text);

// A day whose comment holds the text searched for.
struct CommentMatch {
  QDate date;
  int rate = 0;  // the day's 的中率
  // The comment line in which the text first begins, as written; with the lines it runs on
  // into, when it does, after a line break each.
  QString lines;
};

// A stretch of a text: where it begins, and how many characters it holds.
struct TextSpan {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const TextSpan&) const = default;
};

// Every place of text in lines (comment lines after a line break each, as a match holds
// them), compared in SearchForm, as a stretch of lines as written. The line breaks are no
// part of what is compared, so a place may take one in.
std::vector<TextSpan> PlacesIn(const QString& lines, const QString& text);

// The comments of every recorded day, ready to be searched as the user types: each day's
// comment is brought into SearchForm once, when the day is first seen or has changed.
//
// The text may run on from one comment line into the next: the lines are the comment
// box's display lines, so a paragraph the box wrapped is split over several of them, and a
// word may be cut where it wrapped.
class CommentSearch {
 public:
  // Takes in the days of history that are new or changed since the last call, and lets go
  // of those that are gone; nothing to do when the history did not change. Always the
  // same history.
  void Update(const PracticeHistory& history);

  // The days whose comment contains text, newest first. None for an empty text.
  std::vector<CommentMatch> Find(const QString& text) const;

 private:
  // What is kept of each day, in date order. The days' folded texts lie back to back in
  // one text, which every search reads from end to end; each day's lines are
  // lines_[firstLine, firstLine + lineCount), each beginning in the folded text at
  // lineStarts_ of the same index. Kept so, a search that matches thousands of days reads
  // memory in order, not from thousands of small blocks.
  struct Entry {
    QDate date;
    std::uint64_t revision;  // the history's revision of the day
    int rate;
    qsizetype foldedStart;  // in folded_, up to the next entry's start
    std::uint32_t firstLine;
    std::uint32_t lineCount;
  };
  // Appends the entry of day, its folded text, its lines and their starts.
  void Append(const RecordedDay& day, std::uint64_t revision);
  QStringView FoldedOf(size_t entry) const;
  // lines_[first, first + count) after a line break each but the first.
  QString LinesOf(size_t first, size_t count) const;

  std::vector<Entry> entries_;
  QString folded_;              // each day's lines in SearchForm, joined without a break
  std::vector<QString> lines_;  // as written
  std::vector<qsizetype> lineStarts_;
  std::uint64_t revision_ = 0;  // the history's, at the last Update()
};
