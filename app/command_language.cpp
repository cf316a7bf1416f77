/*
 * Chooses and installs the language in one step, keeping no state.
 */
#include "app/command_language.h"

#include "ui/interface_language.h"

void UseCommandLineLanguage() { UseLanguage(InterfaceLanguage()); }
