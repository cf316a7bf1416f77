#include "ui/program_look.h"

#include <QApplication>

#include "drawing/fonts.h"
#include "ui/interface_language.h"
#include "ui/program_style.h"

void SetProgramLook() {
  QApplication::setStyle(new ProgramStyle);
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());
  InstallQtTranslations(Language::Japanese);  // the window speaks Japanese whatever the locale
}
