#pragma once

class TForm1;

// SIGTERM, SIGHUP and the end of the desktop session close the main window as the
// user would, so that a modified day is written instead of lost.
void CloseOnTermination(TForm1& window);
