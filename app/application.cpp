#include "app/application.h"

#include <QApplication>
#include <QDate>
#include <QStyleFactory>

#include "app/termination.h"
#include "drawing/fonts.h"

std::unique_ptr<Application> StartApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());

  auto application = std::make_unique<Application>();
  const QString applicationFolder = QCoreApplication::applicationDirPath() + u'/';
  application->form =
      std::make_unique<TForm1>(applicationFolder, QDate::currentDate(), application->desktop);
  if (!application->form->FormCreate()) return nullptr;
  application->settings = std::make_unique<TForm2>(
      applicationFolder, [windows = application.get()](const QString& message) {
        windows->desktop.ShowError(windows->settings.get(), message);
      });
  application->form->SetSettingsDialog(application->settings.get());
  CloseOnTermination(*application->form);
  application->form->show();
  return application;
}
