#include "practice/comment_search.h"

#include <QStringMatcher>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace {

// ァ to ヶ, and ヽ ヾ, stand 0x60 after their hiragana.
constexpr char16_t KatakanaOffset = 0x60;

bool IsKatakanaOfAHiragana(char16_t c) {
  return (c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ';
}

}  // namespace

QString SearchForm(const QString& text) {
  QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  // Written in place, so that a text without katakana is not copied again.
  for (qsizetype i = 0; i < folded.size(); ++i)
    if (IsKatakanaOfAHiragana(folded.at(i).unicode()))
      folded[i] = QChar(char16_t(folded.at(i).unicode() - KatakanaOffset));
  return folded;
}

std::vector<TextSpan> PlacesIn(const QString& lines, const QString& text) {
  // Each character (grapheme cluster) of lines brought into SearchForm alone, so that each
  // character of the form tells the character of lines it comes from.
  QString folded;
  std::vector<TextSpan> origin;  // of each of folded's code units
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, lines);
  for (qsizetype start = 0, end; (end = characters.toNextBoundary()) >= 0; start = end) {
    if (lines.at(start) == u'\n') continue;
    const QString form = SearchForm(lines.sliced(start, end - start));
    folded += form;
    origin.insert(origin.end(), size_t(form.size()), TextSpan{start, end - start});
  }
  std::vector<TextSpan> places;
  const QString wanted = SearchForm(text);
  if (wanted.isEmpty()) return places;
  const QStringMatcher matcher(wanted);
  for (qsizetype at = 0; (at = matcher.indexIn(folded, at)) >= 0; at += wanted.size()) {
    const TextSpan first = origin[size_t(at)];
    const TextSpan last = origin[size_t(at + wanted.size() - 1)];
    places.push_back({first.start, last.start + last.length - first.start});
  }
  return places;
}

void CommentSearch::Update(const PracticeHistory& history) {
  if (history.revision() == revision_) return;
  const auto days = history.AllDays();
  CommentSearch known = std::exchange(*this, {});
  entries_.reserve(days.size());
  folded_.reserve(known.folded_.size());
  lines_.reserve(known.lines_.size());
  lineStarts_.reserve(known.lineStarts_.size());
  // Both in date order: the entry kept for a day, if there is one, is where this stops.
  size_t at = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    while (at < known.entries_.size() && known.entries_[at].date < days[i].date()) ++at;
    if (at < known.entries_.size() && known.entries_[at].revision == history.DayRevision(i)) {
      Entry entry = known.entries_[at];
      const auto first = known.lines_.begin() + std::ptrdiff_t(entry.firstLine);
      const auto starts = known.lineStarts_.begin() + std::ptrdiff_t(entry.firstLine);
      entry.foldedStart = folded_.size();
      entry.firstLine = std::uint32_t(lines_.size());
      entries_.push_back(entry);
      folded_ += known.FoldedOf(at);
      std::move(first, first + entry.lineCount, std::back_inserter(lines_));
      lineStarts_.insert(lineStarts_.end(), starts, starts + entry.lineCount);
    } else {
      Append(days[i], history.DayRevision(i));
    }
  }
  revision_ = history.revision();
}

std::vector<CommentMatch> CommentSearch::Find(const QString& text) const {
  std::vector<CommentMatch> matches;
  const QString wanted = SearchForm(text);
  if (wanted.isEmpty()) return matches;
  // Prepared once for all the days, not for each day's text.
  const QStringMatcher matcher(wanted);
  for (size_t i = entries_.size(); i-- > 0;) {
    const qsizetype at = matcher.indexIn(FoldedOf(i));
    if (at < 0) continue;
    const Entry& entry = entries_[i];
    const auto starts = lineStarts_.begin() + std::ptrdiff_t(entry.firstLine);
    const auto ends = starts + entry.lineCount;
    const auto first = std::upper_bound(starts, ends, at) - 1;
    // A text that runs on past its line takes in the lines up to where it ends.
    const auto last = std::upper_bound(first, ends, at + wanted.size() - 1) - 1;
    const size_t line = size_t(first - lineStarts_.begin());
    matches.push_back({entry.date, entry.rate,
                       first == last ? lines_[line] : LinesOf(line, size_t(last - first) + 1)});
  }
  return matches;
}

void CommentSearch::Append(const RecordedDay& day, std::uint64_t revision) {
  QStringList lines = day.comment();
  entries_.push_back({day.date(), revision, day.figures().results.rate(), folded_.size(),
                      std::uint32_t(lines_.size()), std::uint32_t(lines.size())});
  // One conversion for the whole comment. Neither NFKC nor case folding touches a line
  // break, so the breaks then show where each line begins; they are left out of the text.
  const QString folded = SearchForm(lines.join(u'\n'));
  std::move(lines.begin(), lines.end(), std::back_inserter(lines_));
  if (!lines.isEmpty()) lineStarts_.push_back(0);
  qsizetype lineStart = 0;
  for (qsizetype end; (end = folded.indexOf(u'\n', lineStart)) >= 0; lineStart = end + 1) {
    folded_ += QStringView(folded).sliced(lineStart, end - lineStart);
    lineStarts_.push_back(folded_.size() - entries_.back().foldedStart);
  }
  folded_ += QStringView(folded).sliced(lineStart);
}

QString CommentSearch::LinesOf(size_t first, size_t count) const {
  QString lines = lines_[first];
  for (size_t i = first + 1; i < first + count; ++i) lines += u'\n' + lines_[i];
  return lines;
}

QStringView CommentSearch::FoldedOf(size_t entry) const {
  const qsizetype start = entries_[entry].foldedStart;
  const qsizetype end =
      entry + 1 < entries_.size() ? entries_[entry + 1].foldedStart : folded_.size();
  return QStringView(folded_).sliced(start, end - start);
}
