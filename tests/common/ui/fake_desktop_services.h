#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/desktop_services.h"

// Records what the window asked of the desktop and answers from a script, so no test
// ever waits on a modal box.
class FakeDesktopServices : public DesktopServices {
 public:
  void ShowError(QWidget*, const QString& message) override { errors.append(message); }
  void ShowWarning(QWidget*, const QString& message) override { warnings.append(message); }
  bool AskYesNo(QWidget*, const QString& caption, const QString& text) override {
    questions.append(caption + u'|' + text);
    return answerYes;
  }
  void Beep() override { ++beeps; }
  std::optional<QString> AskSaveFileName(QWidget*, const QString& filter,
                                         const QString& proposedName) override {
    saveDialogs.append(filter + u'|' + proposedName);
    return saveAnswer;
  }
  bool OpenDocument(const QString& path) override {
    openedDocuments.append(path);
    return openSucceeds;
  }

  QStringList errors;
  QStringList warnings;
  QStringList questions;
  int beeps = 0;
  QStringList saveDialogs;
  QStringList openedDocuments;

  bool answerYes = false;
  std::optional<QString> saveAnswer;
  bool openSucceeds = true;
};
