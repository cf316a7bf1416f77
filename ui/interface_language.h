#pragma once

// The languages the program speaks. Its texts are written in Japanese; the window speaks
// Japanese alone, the command line also English.
enum class Language { Japanese, English };

// The language of the user's locale, as the system gives it (LC_ALL, then LC_MESSAGES, then
// LANG): Japanese for ja, English for anything else.
Language LocaleLanguage();

// Installs Qt's own texts in language into the running application: the buttons of the
// message boxes, the file dialog, the context menus of the text boxes, the command line
// parser's messages. Qt's texts are English by themselves; the Japanese come from Qt's
// translations folder (Debian's qt6-translations-l10n). Once, after the application object
// is made.
void InstallQtTranslations(Language language);
