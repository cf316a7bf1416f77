#pragma once

// The command line speaks the language of the user's locale (LocaleLanguage): Japanese, the
// language its texts are written in, or English. Installs the translations of that language
// into the running application: Qt's own (the option parser's messages) and, for English,
// those of the command line's texts. Once, after the command's application object is made.
void UseCommandLineLanguage();
