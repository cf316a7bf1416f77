#pragma once

// The program's look, set once before the first window is made: the Fusion style, the
// 12-pixel Gothic font for every control, with the Japanese Gothic fonts of Linux standing
// in for the Windows names of the face, and Qt's own texts (Yes and No, the file dialog, the
// text boxes' menus) in Japanese, as the window's are. The locale is left as it is: the
// system's.
void SetProgramLook();
