#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include "practice/day_record.h"

// The day key YYYYMMDD, which names the day's file.
QString DayKey(QDate date);

// dataFolder ends with "/": dataFolder + YYYYMMDD + ".kyd".
QString DayFilePath(const QString& dataFolder, QDate date);

// Fills the four arrays of record from a day file's bytes (missing or malformed values
// read as their defaults) and returns the comment's lines.
QStringList ReadDayFile(QByteArrayView bytes, DayRecord& record);

// The same in two steps, for a reader that keeps comments undecoded: fills the arrays and
// returns the comment part of bytes, the lines after the comment's header.
QByteArrayView ReadDayArrows(QByteArrayView bytes, DayRecord& record);
// The lines of a comment part.
QStringList CommentLines(QByteArrayView commentPart);

// The new content of a day file: the data part of previous (the file as it is on disk,
// empty for a new day) with every arrow's entries set from record, then the comment.
// Throws UnencodableCharacter when the comment holds a character without a code.
QByteArray ComposeDayFile(QByteArrayView previous, const DayRecord& record,
                          const QStringList& comment);
// The comment part alone, as ComposeDayFile writes it.
QByteArray ComposeCommentPart(const QStringList& comment);
