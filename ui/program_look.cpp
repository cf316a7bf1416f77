#include "ui/program_look.h"

#include <QApplication>
#include <QStyleFactory>

#include "drawing/fonts.h"

void SetProgramLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());
}
