#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Language LocaleLanguage() {
  // The languages for messages, most wanted first.
  const QStringList wanted = QLocale::system().uiLanguages();
  return !wanted.isEmpty() && QLocale(wanted.first()).language() == QLocale::Japanese
             ? Language::Japanese
             : Language::English;
}

void InstallQtTranslations(Language language) {
  if (language != Language::Japanese) return;
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
}
