#pragma once

// The languages the program speaks. Its texts are written in Japanese; the English comes
// from translations/kazenoki_en.ts, built into the program.
enum class Language { Japanese, English };

// The language of the user's locale, as the system gives it (LC_ALL, then LC_MESSAGES, then
// LANG): Japanese for ja, English for anything else.
Language LocaleLanguage();

// The language of the window and of the command line alike: KAZENOKI_LANG=ja or en when it
// is set to one of them, else the locale's.
Language InterfaceLanguage();

// Installs language into the running application: for Japanese, Qt's own texts in Japanese
// (the buttons of the message boxes, the file dialog, the text boxes' menus, the command
// line parser's messages, from Debian's qt6-translations-l10n); for English, which Qt's own
// texts are by themselves, the English of the program's texts. Once, after the application
// object is made.
void UseLanguage(Language language);
