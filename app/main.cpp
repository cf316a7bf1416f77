#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char* argv[]) {
  // A command runs without the window; only the bare program opens it.
  if (argc > 1) return RunCommandLine(argc, argv);
  QApplication app(argc, argv);
  const std::unique_ptr<Application> application = StartApplication();
  if (!application) return 1;
  return app.exec();
}
