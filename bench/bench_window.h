#pragma once

#include <QtGlobal>

#include "ui/desktop_services.h"

// A desktop that answers no to every question and opens nothing. An error ends the
// run: a benchmark that fails measures nothing.
class SilentDesktop : public DesktopServices {
 public:
  void ShowError(QWidget*, const QString& message) override {
    qFatal("unexpected error: %s", qPrintable(message));
  }
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
  void Beep() override {}
  std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool OpenDocument(const QString&) override { return false; }
};
