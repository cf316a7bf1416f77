#include "ui/short_paragraphs.h"

#include <QTextBoundaryFinder>

namespace {

// Where the paragraph that begins at from ends: at the last place in the next
// LongestParagraph characters where a line may break, else after all of them.
qsizetype ParagraphEnd(QStringView line, qsizetype from) {
  // One character more, so that the break rules see what follows the paragraph.
  const QStringView ahead = line.mid(from, LongestParagraph + 1);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, ahead.data(), ahead.size());
  breaks.setPosition(LongestParagraph);
  const qsizetype end = breaks.isAtBoundary() ? LongestParagraph : breaks.toPreviousBoundary();
  if (end > 0) return from + end;
  return ahead[LongestParagraph - 1].isHighSurrogate() ? from + LongestParagraph - 1
                                                       : from + LongestParagraph;
}

}  // namespace

QString InShortParagraphs(QStringView text) {
  QString shown;
  shown.reserve(text.size());
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype lineEnd = text.indexOf(u'\n', from);
    if (lineEnd < 0) lineEnd = text.size();
    while (lineEnd - from > LongestParagraph) {
      const qsizetype end = ParagraphEnd(text, from);
      shown.append(text.sliced(from, end - from)).append(u'\n');
      from = end;
    }
    shown.append(text.sliced(from, lineEnd - from));
    if (lineEnd < text.size()) shown.append(u'\n');
    from = lineEnd + 1;
  }
  return shown;
}
