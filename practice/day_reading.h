#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

#include "practice/figures_day.h"
#include "practice/file_io.h"
#include "practice/recorded_day.h"

// The recorded day in the day file at path, named for date; nullopt when the file cannot
// be read. stamp, when given, receives the stamp of the very file read.
std::optional<RecordedDay> ReadRecordedDay(const QString& path, QDate date,
                                           FileStamp* stamp = nullptr);
// What a FiguresDay read from a file holds: the arrows' results and positions, or the
// results alone (no position), for figures that show none: the day file's other arrays
// are then passed over, not read.
enum class DayParts { ResultsAndPositions, ResultsOnly };

// The same day as FiguresDay: its comment is passed over, never copied.
std::optional<FiguresDay> ReadFiguresDay(const QString& path, QDate date, DayParts parts);

// Takes days one at a time; a day lives for the call only.
using DayVisitor = std::function<void(const RecordedDay&)>;
// Hands each day of some record, in date order, to the visitor it is given.
using DaySource = std::function<void(const DayVisitor&)>;

// The source of days held in memory; they must outlive it.
DaySource SourceOf(std::span<const RecordedDay> days);

// What ReadEachDay left out: the day files that could not be read, by their names in the
// folder, or the system's message when the folder could not be listed.
struct DayReading {
  QStringList skippedFileNames;
  QString folderError;
};

// Reads the day files of dataFolder (ending with "/") from first to last, both included
// (an invalid date leaves that end open), one at a time and in date order, by the rules
// of PracticeHistory: of several files of one date, the first in the listing's order that
// can be read holds the day. For a record too long to keep whole: only the day being
// visited is in memory.
DayReading ReadEachDay(const QString& dataFolder, QDate first, QDate last, const DayVisitor& visit);
// The same, each day as FiguresDay, for the figures of many records at once.
DayReading ReadEachFiguresDay(const QString& dataFolder, QDate first, QDate last, DayParts parts,
                              const std::function<void(const FiguresDay&)>& visit);
