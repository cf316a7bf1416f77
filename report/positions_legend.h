#pragma once

#include <QString>

// What the marks of the 矢所 picture (DrawPositionsPicture) stand for, as rich text for a
// label or a page: a dot in each result's colour, then the centre's cross and the spread's
// circle, on two lines.
QString PositionsLegendHtml();

// What the marks of the picture of the month centres (DrawCentresPicture) stand for, as rich
// text: the trail of the centres from faint to strong, and the latest month's spread.
QString CentresLegendHtml();
