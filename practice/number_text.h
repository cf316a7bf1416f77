#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

// The number text of a value: plain decimal, "-" for negatives, nothing else.
QString MakeItAString(std::int32_t value);

// The integers of day files and the settings file: decimal with an optional sign
// within the 32-bit range, or up to eight hex digits after "$", "x", "X", "0x" or
// "0X" taken as a 32-bit pattern (a sign before them is ignored). Leading blanks are
// skipped; the rest of the text must be used up. nullopt for anything else.
std::optional<std::int32_t> ParseInteger(std::string_view text);

inline std::int32_t ReadInteger(std::string_view text, std::int32_t defaultValue) {
  return ParseInteger(text).value_or(defaultValue);
}
