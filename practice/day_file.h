#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "practice/day_record.h"

// Whether a line is the one that ends the data part and begins the comment: "[Comment]"
// in any letter case.
bool IsCommentHeader(QByteArrayView line);

// Fills the four arrays of record from a day file's bytes (missing or malformed values
// read as their defaults) and returns the comment's lines.
QStringList ReadDayFile(QByteArrayView bytes, DayRecord& record);

// The same in two steps, for a reader that keeps comments undecoded: fills the arrays and
// returns the comment part of bytes, the lines after the comment's header.
QByteArrayView ReadDayArrows(QByteArrayView bytes, DayRecord& record);
// The lines of a comment part.
QStringList CommentLines(QByteArrayView commentPart);
// The Hit array alone, as ReadDayFile reads it, without reading the other arrays, and the
// comment part as ReadDayArrows returns it: the calendar reads a month of days for their
// results.
QByteArrayView ReadDayHits(QByteArrayView bytes, std::array<std::int32_t, ArrowCount>& hit);
// Whether a comment part holds anything but blanks and line ends.
bool CommentPartHoldsText(QByteArrayView commentPart);

// The new content of a day file: the data part of previous (the file as it is on disk,
// empty for a new day) with every arrow's entries set from record, then the comment.
// Throws UnencodableCharacter when the comment holds a character without a code.
QByteArray ComposeDayFile(QByteArrayView previous, const DayRecord& record,
                          const QStringList& comment);
// The comment part alone, as ComposeDayFile writes it.
QByteArray ComposeCommentPart(const QStringList& comment);
