#pragma once

#include <QImage>

// The 30 x 30 pictures that the hit grid copies into a square: black on white with
// smoothed edges.
QImage HitPicture();    // a ring
QImage MissPicture();   // a diagonal cross
QImage FaultPicture();  // the character 失
