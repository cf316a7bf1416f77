#pragma once

#include <QImage>

#include "practice/target_geometry.h"

// The picture of the target on which hit positions are clicked: TargetPictureSize
// pixels square, white, with its rings about TargetCentre. Drawn at another side, every
// length is scaled alike.
QImage DrawTargetPicture(int side = TargetPictureSize);
