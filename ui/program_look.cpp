/*
 * Sets style, font and language for the whole application, replacing Qt's defaults.
 */
#include "ui/program_look.h"

#include <QApplication>

#include "drawing/fonts.h"
#include "ui/program_style.h"

void SetProgramLook(Language language) {
  QApplication::setStyle(new ProgramStyle);
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());
  UseLanguage(language);
}
