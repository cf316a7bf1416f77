#include <QApplication>

#include "app/application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::unique_ptr<Application> application = StartApplication();
  if (!application) return 1;
  return app.exec();
}
