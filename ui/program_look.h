#pragma once

// The program's look, set once before the first window is made: the Fusion style, and the
// 12-pixel Gothic font for every control, with the Japanese Gothic fonts of Linux standing
// in for the Windows names of the face. The locale is left as it is: the system's.
void SetProgramLook();
