#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The lines of a text file: split at CR LF, a lone CR or a lone LF; a NUL byte ends
// the text; a final line break makes no extra empty line. The views point into bytes.
QList<QByteArrayView> SplitLines(QByteArrayView bytes);

// Every line followed by CR LF, the last one included.
QByteArray JoinLines(const QList<QByteArray>& lines);

// Compares a line with an ASCII text without regard to letter case.
bool EqualsIgnoringCase(QByteArrayView line, QByteArrayView ascii);
