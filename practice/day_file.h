#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "practice/day_record.h"

// The day key YYYYMMDD, which names the day's file.
QString DayKey(QDate date);

// dataFolder ends with "/": dataFolder + YYYYMMDD + ".kyd".
QString DayFilePath(const QString& dataFolder, QDate date);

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

// One entry of an array's section: the arrow index its name stands for, and its value.
struct DayFileEntry {
  int index;
  std::int32_t value;
};

// The fast path of reading an entry: one step over the form this program writes,
// "<index>=<decimal>" and a line end, at the start of text; length is then set to the
// entry's bytes up to the next line. nullopt for any other form, which the general rules
// then read: where the fast path reads an entry, they read the same. Inline: a day's 800
// entries are read on every calendar click.
inline std::optional<DayFileEntry> ReadEntryFast(QByteArrayView text, qsizetype& length) {
  const char* p = text.data();
  const char* end = p + text.size();
  auto digits = [&](std::int32_t& number, int most) {
    const char* start = p;
    const char* limit = std::min(end, p + most);
    number = 0;
    for (; p < limit && static_cast<unsigned char>(*p - '0') < 10; ++p)
      number = number * 10 + (*p - '0');
    return p - start;
  };
  int index = 0;
  const qsizetype keyLength = digits(index, 3);
  if (keyLength == 0 || (keyLength > 1 && *text.data() == '0') || index >= ArrowCount || p == end ||
      *p++ != '=')
    return std::nullopt;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::int32_t value = 0;
  if (digits(value, 9) == 0) return std::nullopt;
  if (p < end && *p == '\r') ++p;
  if (p < end && *p == '\n') ++p;
  if (p < end && p[-1] != '\r' && p[-1] != '\n') return std::nullopt;
  length = p - text.data();
  return DayFileEntry{index, negative ? -value : value};
}

// The general rules for an entry line, trimmed: any blanks, a value in any form that
// numbers take, defaultValue for a value that is no number. nullopt when the line is no
// entry of an arrow.
std::optional<DayFileEntry> ReadEntryGeneral(QByteArrayView line, std::int32_t defaultValue);
