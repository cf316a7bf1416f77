#include "app/application.h"

#include <QApplication>
#include <QDate>
#include <QStyleFactory>

#include "app/termination.h"
#include "ui/fonts.h"

std::unique_ptr<Application> StartApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());

  auto application = std::make_unique<Application>();
  const QString applicationFolder = QCoreApplication::applicationDirPath() + u'/';
  application->form =
      std::make_unique<TForm1>(applicationFolder, QDate::currentDate(), application->desktop);
  if (!application->form->FormCreate()) return nullptr;
  TForm2* settings = nullptr;
  application->settings = std::make_unique<TForm2>(
      applicationFolder, [desktop = &application->desktop, &settings](const QString& message) {
        desktop->ShowError(settings, message);
      });
  settings = application->settings.get();
  application->form->SetSettingsDialog(settings);
  CloseOnTermination(*application->form);
  application->form->show();
  return application;
}
