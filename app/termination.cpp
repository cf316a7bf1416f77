#include "app/termination.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ui/form1.h"

namespace {

int signalPipe[2] = {-1, -1};

// The window whose day an exit() from within a library must not lose; null once it is gone.
TForm1* windowAtExit = nullptr;

// Qt's X11 plugin ends the program with exit(1) when its connection to the display breaks
// (the X server died, a remote session dropped), and so does Xlib's default handler of a
// fatal I/O error. Neither returns to the event loop, but exit() runs this first, while the
// window and its day are still there.
void KeepTheDayAtExit() {
  if (TForm1* window = std::exchange(windowAtExit, nullptr)) window->SaveOrRescue();
}

// Only async-signal-safe work here: the event loop does the rest.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void EndOnTermination(TForm1& window) {
  // Once only: a second signal, or the session's end after a signal, finds the day dealt with.
  const auto end = [&window, ending = std::make_shared<bool>(false)] {
    if (std::exchange(*ending, true)) return;
    // Ends every event loop, a modal box's or dialog's included.
    QCoreApplication::exit(window.SaveOrRescue() ? 0 : 1);
  };
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                   [end](QSessionManager&) { end(); });
  windowAtExit = &window;
  [[maybe_unused]] static const int registered = std::atexit(KeepTheDayAtExit);
  QObject::connect(&window, &QObject::destroyed, [] { windowAtExit = nullptr; });

  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [end] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    end();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Ctrl+C in the terminal that started the program ends it as a logout does.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}
