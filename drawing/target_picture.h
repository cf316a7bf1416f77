#pragma once

#include <QImage>

#include "practice/target_geometry.h"

// The picture of the target on which hit positions are clicked: TargetPictureSize
// pixels square, white, with its rings about TargetCentre.
QImage DrawTargetPicture();
