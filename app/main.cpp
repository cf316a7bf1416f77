#include <QApplication>
#include <QDate>
#include <QStyleFactory>

#include "app/termination.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_desktop_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());

  QtDesktopServices desktop;
  TForm1 form(QCoreApplication::applicationDirPath() + u'/', QDate::currentDate(), desktop);
  if (!form.FormCreate()) return 1;
  CloseOnTermination(form);
  form.show();
  return app.exec();
}
