#pragma once

#include <QDate>
#include <QTemporaryDir>

#include "practice/open_day.h"

// A page of the main window alone, over an open day of its own on an empty temporary data
// folder: a test changes the day as the window would (OpenDay's edits, a file opened) and
// looks at what the page then shows, or not yet shows. Shown at the size the window gives
// its pages.
template <typename Page>
struct PageAlone {
  PageAlone() {
    page.resize(417, 414);
    page.show();
  }

  QTemporaryDir folder;
  OpenDay day{folder.path() + u'/', QDate(2026, 12, 15)};
  Page page{day};
};
