#pragma once

#include <QByteArray>

#include "practice/period_figures.h"

// The figures of a period as one JSON object on one line, keys in a fixed order:
// from, to, days, arrows, hits, misses, faults, rate, by_arrow (1本目 to 4本目: arrows,
// hits, rate), rounds, rounds_by_hits (0 to 4 hits), all_hit_rounds, longest_run (hits,
// date), positions (count, centre {x, y}, offset_px, offset_cm, clock, spread_px,
// spread_cm; all of them of every shown position), skipped_files. Dates are
// "YYYY-MM-DD", null when not valid; rates whole percents; distances with one decimal;
// the position figures null while there is no position, the clock also while the
// offset is 0; longest_run.date null while there is no hit.
QByteArray FiguresJson(const PeriodFigures& figures, int skippedFiles);
