#pragma once

#include <QColor>
#include <QImage>
#include <span>

#include "practice/figures_day.h"
#include "practice/monthly_positions.h"
#include "practice/position_figures.h"
#include "practice/recorded_day.h"

// The colours of the dots, for a legend beside the picture.
inline const QColor HitDotColour(0, 90, 220);
inline const QColor MissDotColour(235, 120, 0);
inline const QColor NotEnteredDotColour(128, 128, 128);
// The colour of the month centres' trail, at its strongest.
inline const QColor CentreTrailColour(25, 50, 150);

// 矢所 of a period on the target: the target picture drawn side pixels square, every shown
// position of days as a small dot in the colour of its result (where dots pile up, the
// colour deepens), and group's centre as a cross with its spread as a circle about it.
// Works at any size and without a window.
QImage DrawPositionsPicture(std::span<const RecordedDay> days, const PositionFigures& group,
                            int side);
QImage DrawPositionsPicture(std::span<const FiguresDay> days, const PositionFigures& group,
                            int side);

// Where the group went, month by month, on the target picture drawn side pixels square: each
// month's centre a dot, the dots joined in time order, older months faint and newer ones
// strong, and the latest month's spread a circle about its centre, which a ring marks.
// Works at any size and without a window.
QImage DrawCentresPicture(std::span<const MonthPositions> months, int side);
