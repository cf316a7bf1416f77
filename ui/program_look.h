#pragma once

#include "ui/interface_language.h"

// The program's look, set once before the first window is made: the Fusion style, the
// 12-pixel Gothic font for every control, with the Japanese Gothic fonts of Linux standing
// in for the Windows names of the face, and the window's language with Qt's own texts (Yes
// and No, the file dialog, the text boxes' menus) in it. The locale is left as it is: the
// system's.
void SetProgramLook(Language language);
