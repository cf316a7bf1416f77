#pragma once

#include <QString>

#include "ui/save_as.h"

class CommentPage;
class DayPanel;
class DesktopServices;
class OpenDay;
class TForm2;

// The report of the open day: an HTML page with a picture of its positions, as the settings
// dialog says, written as data/Print.htm and shown in the user's browser for printing
// (print), or saved under a name the user chooses (toHTML). It holds the day as it stands,
// written or not. The panel's buttons run it; PrintSetup shows the settings dialog.
class DayReport {
 public:
  DayReport(DayPanel& panel, const OpenDay& day, const CommentPage& comment, TForm2& settingsDialog,
            DesktopServices& desktop);
  DayReport(const DayReport&) = delete;
  DayReport& operator=(const DayReport&) = delete;

  // Writes the report at FileName, with its picture in a companion folder beside it.
  // Throws FileError.
  void SaveToHTML(const QString& FileName);
  void printClick();
  void toHTMLClick();
  void PrintSetupClick();

 private:
  DayPanel& panel_;
  const OpenDay& day_;
  const CommentPage& comment_;
  TForm2& settingsDialog_;
  DesktopServices& desktop_;
  SaveAs save_;  // offers the name chosen last
};
