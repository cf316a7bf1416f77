#include "ui/fonts.h"

#include <QStringList>

namespace {
const QString GothicFamily = QStringLiteral("ＭＳ Ｐゴシック");
}

void RegisterFontSubstitutes() {
  // Without this, fontconfig answers a Latin font with borrowed fixed-width kana.
  const QStringList substitutes{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(GothicFamily, substitutes);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), substitutes);
}

QFont GothicFont() {
  QFont font(GothicFamily);
  font.setPixelSize(12);
  return font;
}
