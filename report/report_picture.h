#pragma once

#include <QImage>

#include "practice/day_record.h"

// The report's picture: the target with a blue mark for every shown position, as numbers
// or dots. The report has no selected arrow, so nothing is red.
QImage DrawReportPicture(const DayRecord& record, bool marksByNumber);
