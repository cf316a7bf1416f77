#pragma once

#include <QString>
#include <optional>
#include <vector>

class QWidget;
struct ArrowChoice;

// What the main window asks of the desktop: message boxes, the beep, the save dialog
// and opening a document in the user's viewer. Tests give a fake that records calls.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // The standard error box: critical icon, OK, title "カゼノキ".
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
  // A message that something was left out: warning icon, OK, title "カゼノキ".
  virtual void ShowWarning(QWidget* parent, const QString& message) = 0;
  // A Yes/No question with the question icon and No as the default; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
  virtual void Beep() = 0;
  // The save dialog; the chosen full path, or nullopt when cancelled. It never asks about
  // replacing an existing file itself.
  virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter,
                                                 const QString& proposedName) = 0;
  // Opens the file in the user's viewer without waiting; false if that cannot start.
  virtual bool OpenDocument(const QString& path) = 0;
  // Both versions of each arrow of the choice, for the user to keep one side or pick each
  // arrow (ArrowChoiceDialog): for each, true where the window's is kept; nullopt when
  // cancelled.
  virtual std::optional<std::vector<bool>> ChooseArrows(QWidget* parent,
                                                        const ArrowChoice& choice) = 0;
};
