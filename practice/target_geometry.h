#pragma once

#include <QPoint>

// The target as the hit positions see it: a picture of 329 x 329 pixels whose rings
// centre on TargetCentre. Its outer ring, 100 pixels from the centre, is the edge of the
// 36 cm target.
constexpr int TargetPictureSize = 329;
constexpr QPoint TargetCentre(164, 160);
constexpr double TargetPixelsPerCm = 100.0 / 18.0;
