#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "practice/arrows.h"

// One archer's place in a 立 of the club: their data folder (ending with "/") and the
// results of their four arrows.
struct TachiArcher {
  QString dataFolder;
  std::array<std::int32_t, ArrowsPerRound> results{};
};

// Where a written 立 went: each archer's round (0 to RoundCount - 1) on date, to undo it,
// and for each archer whose day had no file before, the bytes the 立 wrote into the new one.
struct WrittenTachi {
  QDate date;
  std::vector<TachiArcher> archers;
  std::vector<int> rounds;
  std::vector<std::optional<QByteArray>> created;
};

// Writes one 立 as the next round of each archer's day of date (the round after the last
// that holds an entered arrow), each file through the day's own save (OpenDay::Save, over
// the file as it is now, its comment kept). Every archer's record is locked while it is
// written, but openFolder's, which the window holds already. Throws FileError before
// anything is written when an archer's record is open in another program, their day file
// cannot be read or has no round left; a write that fails leaves the archers before it
// written.
WrittenTachi WriteTachi(const std::vector<TachiArcher>& archers, QDate date,
                        const QString& openFolder);

// Clears the rounds a WriteTachi wrote, by the same save. A day file that the 立 made and
// that still holds what it wrote is left with nothing: it is removed as an erased day is
// (to the trash), so that no practice shows on that date. Throws FileError.
void UndoTachi(const WrittenTachi& tachi, const QString& openFolder);
