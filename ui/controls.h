#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

// Small helpers for controls placed at fixed pixel positions.

// A label whose top-left corner stays at (x, y) and whose size follows its text.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int x, int y);
void SetCaption(QLabel* label, const QString& text);

// A sunken frame around (x, y, width, height).
QFrame* PlaceSunkenBox(QWidget* parent, int x, int y, int width, int height);
// A sunken horizontal separator line.
QFrame* PlaceSeparator(QWidget* parent, int x, int y, int width);
