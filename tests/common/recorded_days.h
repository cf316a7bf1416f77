#pragma once

#include <QDate>
#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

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
