#pragma once

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "practice/arrows.h"
#include "practice/recorded_day.h"

// An arrow of a hand-made day: which one (index 0..199), its result, where it struck (none
// by default) and its show flag.
struct ArrowEntry {
  int index;
  std::int32_t result;
  QPoint position = {-1, -1};
  bool show = true;
};

// A recorded day with these arrows, the others cleared, and this comment.
RecordedDay MakeRecordedDay(QDate date, std::initializer_list<ArrowEntry> arrows,
                            const QStringList& comment);

// Results of arrows 1, 2, ... as the grid shows them (・ not entered, ○, ×, 失); the
// arrows after them not entered.
std::array<std::int32_t, ArrowCount> Results(const QString& symbols);

// A day file as the program writes it: the first arrows with the results of symbols (as
// Results), arrow 1 shown at firstPosition when one is given, and the comment.
QByteArray DayFileOf(const QString& symbols, const QStringList& comment = {},
                     std::optional<QPoint> firstPosition = std::nullopt);
