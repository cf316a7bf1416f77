#pragma once

#include <QString>
#include <QStringView>

// A text box lays each paragraph out whole, at a cost that grows with the square of the
// paragraph's longest word: one line of a megabyte would hold the window for a minute.
// Text for a box therefore has its lines longer than any the box shows (only a
// hand-edited file has one) broken into paragraphs of at most LongestParagraph
// characters, each ended where a line may break if it can be.
inline constexpr qsizetype LongestParagraph = 2000;
QString InShortParagraphs(QStringView text);
