#include "practice/comment_search.h"

#include <algorithm>
#include <utility>

QString SearchForm(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

void CommentSearch::Update(const PracticeHistory& history) {
  if (history.revision() == revision_) return;
  const auto days = history.AllDays();
  std::vector<Entry> entries;
  entries.reserve(days.size());
  // Both in date order: the entry kept for a day, if there is one, is where this stops.
  size_t known = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    while (known < entries_.size() && entries_[known].date < days[i].date()) ++known;
    if (known < entries_.size() && entries_[known].revision == history.DayRevision(i))
      entries.push_back(std::move(entries_[known]));
    else
      entries.push_back(EntryOf(days[i], history.DayRevision(i)));
  }
  entries_ = std::move(entries);
  revision_ = history.revision();
}

std::vector<CommentMatch> CommentSearch::Find(const QString& text) const {
  std::vector<CommentMatch> matches;
  const QString wanted = SearchForm(text);
  if (wanted.isEmpty()) return matches;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const qsizetype at = entry->folded.indexOf(wanted);
    if (at < 0) continue;
    const auto line = std::upper_bound(entry->lineStarts.begin(), entry->lineStarts.end(), at) -
                      entry->lineStarts.begin() - 1;
    matches.push_back({entry->date, entry->rate, entry->lines[line]});
  }
  return matches;
}

CommentSearch::Entry CommentSearch::EntryOf(const RecordedDay& day, std::uint64_t revision) {
  Entry entry{day.date(), revision, day.figures().results.rate(), {}, {}, day.comment()};
  // One conversion for the whole comment. Neither NFKC nor case folding touches a line
  // break, so the breaks then show where each line begins; they are left out of the text.
  const QString joined = SearchForm(entry.lines.join(u'\n'));
  entry.folded.reserve(joined.size());
  entry.lineStarts.push_back(0);
  for (const QChar character : joined) {
    if (character == u'\n')
      entry.lineStarts.push_back(entry.folded.size());
    else
      entry.folded += character;
  }
  return entry;
}
