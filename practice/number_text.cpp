/*
 * Writes 32-bit integers as decimal text and reads them from decimal or hex text. ParseInteger
 * takes off blanks and one sign, then chooses the reader by the prefix.
 */
#include "practice/number_text.h"

#include <charconv>

QString MakeItAString(std::int32_t value) { return QString::number(value); }

namespace {

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t pattern = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
  // from_chars stops at the first character that is no hex digit, so "1G" ends early and is
  // refused here.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // The bits are kept, not the magnitude: FFFFFFFF gives -1.
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // One above INT32_MAX may pass, because -2147483648 needs it; without the minus sign the later
    // check refuses it. Stopping here also keeps a long run of digits from overflowing value.
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
    return ParseHex(text.substr(1));
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
  return ParseDecimal(text, negative);
}
