#pragma once

#include <QString>
#include <functional>

class DesktopServices;
class QWidget;

// The boundary of a handler that Qt calls: runs the handler, showing a FileError in the
// error box over parent instead of letting it escape into the event loop. False when it
// failed; what the handler had changed until then stays changed.
bool Guarded(DesktopServices& desktop, QWidget* parent, const std::function<void()>& handler);

// Writes a file with write and opens it at path in the user's browser; an error of either
// is shown.
void ShowInBrowser(DesktopServices& desktop, QWidget* parent, const QString& path,
                   const std::function<void()>& write);
