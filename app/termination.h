#pragma once

class TForm1;

// SIGTERM, SIGHUP and the end of the desktop session end the program, also while a box or
// the settings dialog is open (its unconfirmed choices are dropped). Nobody can answer a
// question then: a modified day is written, or rescued when its file cannot be written
// (TForm1::SaveOrRescue). The exit status is 1 when not even the rescue could be written.
void EndOnTermination(TForm1& window);
