/*
 * Picks the interface language, letting an environment variable override the locale, and installs
 * the matching translation.
 */
#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Language LocaleLanguage() {
  // The languages for messages, most wanted first.
  const QStringList wanted = QLocale::system().uiLanguages();
  // Only the first entry decides: en-US ahead of ja-JP gives English, and so does an empty list.
  return !wanted.isEmpty() && QLocale(wanted.first()).language() == QLocale::Japanese
             ? Language::Japanese
             : Language::English;
}

Language InterfaceLanguage() {
  const QByteArray forced = qgetenv("KAZENOKI_LANG");
  // The match is exact, so ja_JP or JA falls through to the locale.
  if (forced == "ja") return Language::Japanese;
  if (forced == "en") return Language::English;
  return LocaleLanguage();
}

void UseLanguage(Language language) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  const bool loaded = language == Language::Japanese
                          ? translator->load(QLocale(QLocale::Japanese, QLocale::Japan),
                                             QStringLiteral("qtbase"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                          : translator->load(QStringLiteral(":/i18n/kazenoki_en.qm"));
  // After a failed load nothing is installed and the texts stay untranslated; the application
  // object still owns the translator.
  if (loaded) QCoreApplication::installTranslator(translator);
}
