#pragma once

// The command line speaks the language the window would (InterfaceLanguage) and installs it
// into the running application (UseLanguage). Once, after the command's application object
// is made.
void UseCommandLineLanguage();
