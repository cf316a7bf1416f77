#pragma once

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/recorded_days.h"
#include "common/ui/fake_desktop_services.h"
#include "report/form2.h"
#include "ui/form1.h"

// A main window on a temporary application folder, with a fixed today and a fake
// desktop. Files are made before Start() to set up what the window finds.
class WindowFixture {
 public:
  explicit WindowFixture(QDate today = QDate(2026, 12, 15));

  QString applicationFolder() const { return folder.path() + u'/'; }
  QString dataFolder() const { return applicationFolder() + QStringLiteral("data/"); }
  QString dayPath(QDate date) const;

  void writeDay(QDate date, const QByteArray& bytes) const;
  QByteArray readDay(QDate date) const;
  bool dayExists(QDate date) const;

  // Builds the windows as the program does, without the main window's start-up.
  void Build();
  // Builds the windows, runs the main window's start-up and shows it; returns the
  // start-up's result.
  bool Start();
  // Clicks a date of the calendar as the user would (selects it, then the click).
  void ClickDate(QDate date);
  // Closes the window as the title bar's close button would; true when it closed.
  bool Close();

  // Makes the window the active one, so that its shortcuts answer.
  void Activate();
  // Starts, makes the window active and gives the hit grid the focus with Tab from the
  // calendar.
  void StartWithFocusedGrid();
  // Clicks a pixel of the hit grid's surface through the window, as the user does.
  void ClickGrid(QPoint pixel);
  // Clicks a pixel of the target picture through the window.
  void ClickTarget(QPoint pixel);
  // Types keys through the window to whatever has the focus, one key sequence a word:
  // "1 O Shift+Left Ctrl+Z".
  void PressKeys(const QString& keys);

  QTemporaryDir folder;
  QDate today;
  FakeDesktopServices desktop;
  std::unique_ptr<TForm2> settings;
  std::unique_ptr<TForm1> form;
};

// The program's look, the Japanese locale, and a home folder of the test run's own (the
// user's data folder with its trash, the state, runtime and temporary folders, in it), for a
// test run.
void PrepareGuiTestEnvironment();
