#pragma once

#include <QString>
#include <cstdint>

#include "practice/arrows.h"

// The symbol of an arrow's result, ○, × or 失; notEntered for anything else.
inline QString ResultSymbol(std::int32_t result, const QString& notEntered) {
  switch (result) {
    case arHit:
      return QStringLiteral("○");
    case arMiss:
      return QStringLiteral("×");
    case arFault:
      return QStringLiteral("失");
    default:
      return notEntered;
  }
}
