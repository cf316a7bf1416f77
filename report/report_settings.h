#pragma once

// Which sections a report holds, and how its picture marks the positions.
struct ReportSettings {
  bool information = true;  // the statistics
  bool result = true;       // the table of results
  bool position = true;     // the picture of the positions
  bool comment = true;
  bool marksByNumber = true;  // arrow numbers rather than dots
};
