#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ui/arrow_choice_dialog.h"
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
  std::optional<std::vector<bool>> ChooseArrows(QWidget*, const ArrowChoice& choice) override {
    arrowChoices.push_back(choice);
    if (!arrowPicks.empty()) return arrowPicks;
    if (!keepWindowsArrows) return std::nullopt;
    return std::vector<bool>(choice.arrows.size(), *keepWindowsArrows);
  }

  QStringList errors;
  QStringList warnings;
  QStringList questions;
  int beeps = 0;
  QStringList saveDialogs;
  QStringList openedDocuments;
  std::vector<ArrowChoice> arrowChoices;

  bool answerYes = false;
  std::optional<QString> saveAnswer;
  bool openSucceeds = true;
  // The side kept of every arrow asked about, true for the window's; nullopt cancels.
  std::optional<bool> keepWindowsArrows = true;
  // When not empty, the side kept of each arrow asked about instead, one for each.
  std::vector<bool> arrowPicks;
};
