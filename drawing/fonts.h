#pragma once

#include <QFont>

// The Gothic face that the window, its pictures and the report bitmap are drawn in.
// Registers the Japanese Gothic fonts of Linux as substitutes for it; call once
// before the first window is made.
void RegisterFontSubstitutes();

// The Gothic face at 12 pixels.
QFont GothicFont();
