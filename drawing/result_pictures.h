#pragma once

#include <QImage>

// The 30 x 30 pictures that the hit grid copies into a square: black on white with
// smoothed edges, made when first asked for.
const QImage& HitPicture();    // a ring
const QImage& MissPicture();   // a diagonal cross
const QImage& FaultPicture();  // the character 失
