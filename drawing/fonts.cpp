#include "drawing/fonts.h"

#include <QStringList>

namespace {

// IPA P Gothic stands in for the Windows Gothic face: proportional, with the same metrics.
const QString GothicFamily = QStringLiteral("IPAPGothic");

}  // namespace

void RegisterFontSubstitutes() {
  // Without these, fontconfig answers a Latin font with borrowed fixed-width kana.
  const QStringList gothicFamilies{GothicFamily, QStringLiteral("IPAexGothic"),
                                   QStringLiteral("Noto Sans CJK JP")};
  for (const QString& windowsName :
       {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")})
    QFont::insertSubstitutions(windowsName, gothicFamilies);
}

QFont GothicFont() {
  // The Linux family by name: looking up the Windows name first, only to be sent to
  // its substitute, cost a sixth of the start-up.
  QFont font(GothicFamily);
  font.setPixelSize(12);
  return font;
}
