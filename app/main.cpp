#include <QApplication>
#include <QDate>
#include <QStyleFactory>

#include "app/termination.h"
#include "report/form2.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_desktop_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());

  QtDesktopServices desktop;
  const QString applicationFolder = QCoreApplication::applicationDirPath() + u'/';
  TForm1 form(applicationFolder, QDate::currentDate(), desktop);
  if (!form.FormCreate()) return 1;
  TForm2 settings(applicationFolder, [&desktop, &settings](const QString& message) {
    desktop.ShowError(&settings, message);
  });
  form.SetSettingsDialog(&settings);
  CloseOnTermination(form);
  form.show();
  return app.exec();
}
