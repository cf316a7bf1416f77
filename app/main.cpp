#include <QApplication>

#include "app/application.h"
#include "app/club_window.h"
#include "app/command_line.h"

int main(int argc, char* argv[]) {
  // A command runs without the window; the bare program opens it, and --club opens it on a
  // club.
  const std::optional<QString> club = ClubWindowArgument(argc, argv);
  if (argc > 1 && !club) return RunCommandLine(argc, argv);
  QApplication app(argc, argv);
  const std::unique_ptr<Application> application = StartApplication(club);
  if (!application) return 1;
  return app.exec();
}
