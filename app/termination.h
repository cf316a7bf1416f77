#pragma once

class TForm1;

// SIGTERM, SIGHUP, SIGINT (Ctrl+C) and the end of the desktop session end the program, also
// while a box or the settings dialog is open (its unconfirmed choices are dropped). Nobody
// can answer a question then: a modified day is written, or rescued when its file cannot be
// written (TForm1::SaveOrRescue). The exit status is 1 when not even the rescue could be
// written. A lost connection to the display, which Qt answers with exit(1), keeps the day
// the same way. SIGKILL, a crash and a power cut leave the day's recovery journal.
void EndOnTermination(TForm1& window);
