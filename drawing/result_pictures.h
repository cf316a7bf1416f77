#pragma once

#include <QImage>

// The 30 x 30 pictures that the hit grid copies into a square: black on white with
// smoothed edges. Each is drawn when first asked for: the fault's needs a font of its own.
const QImage& HitPicture();    // a ring
const QImage& MissPicture();   // a diagonal cross
const QImage& FaultPicture();  // the character 失
