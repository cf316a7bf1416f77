#pragma once

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/desktop_services.h"
#include "ui/main_windows.h"
#include "ui/program_look.h"

// What the window benchmarks share.

// A desktop that answers no to every question and opens nothing. An error ends the
// run: a benchmark that fails measures nothing.
class SilentDesktop : public DesktopServices {
 public:
  void ShowError(QWidget*, const QString& message) override {
    qFatal("unexpected error: %s", qPrintable(message));
  }
  void ShowWarning(QWidget*, const QString& message) override {
    qFatal("unexpected warning: %s", qPrintable(message));
  }
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
  void Beep() override {}
  std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool OpenDocument(const QString&) override { return false; }
  std::optional<std::vector<bool>> ChooseArrows(QWidget*, const ArrowChoice&) override {
    return std::nullopt;
  }
};

// The application with the program's look; offscreen unless a display is named.
class BenchApplication : public QApplication {
 public:
  BenchApplication(int& argc, char** argv) : QApplication(OffscreenUnlessNamed(argc), argv) {
    SetProgramLook(Language::Japanese);
  }

 private:
  static int& OffscreenUnlessNamed(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }
};

// The main window started on 15 December 2026, in an application folder of its own.
struct BenchWindow {
  // todaysFile: the day file that the start-up finds for the day it opens; none when empty.
  explicit BenchWindow(const QByteArray& todaysFile = {}) {
    if (!todaysFile.isEmpty()) {
      QDir(folder.path()).mkdir(QStringLiteral("data"));
      QFile file(folder.filePath(QStringLiteral("data/20261215.kyd")));
      if (!file.open(QIODevice::WriteOnly) || file.write(todaysFile) != todaysFile.size())
        qFatal("cannot write the day file");
    }
    if (!form.FormCreate()) qFatal("start-up failed");
  }

  QTemporaryDir folder;
  SilentDesktop desktop;
  MainWindows windows = MakeMainWindows(folder.path() + u'/', QDate(2026, 12, 15), desktop);
  TForm1& form = *windows.form;
};
