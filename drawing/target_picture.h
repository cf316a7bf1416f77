#pragma once

#include <QImage>
#include <QPoint>

// The picture of the target on which hit positions are clicked: 329 x 329 pixels,
// white, with its rings about TargetCentre.
constexpr int TargetPictureSize = 329;
constexpr QPoint TargetCentre(164, 160);

QImage DrawTargetPicture();
