#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <stdexcept>

// Text as Windows writes it: code page 932. Decoding never loses a byte: a byte that
// is not part of valid text becomes U+DC00 + byte, and encoding turns it back.
QString DecodeShiftJis(QByteArrayView bytes);

// A character that code page 932 cannot hold.
class UnencodableCharacter : public std::runtime_error {
 public:
  explicit UnencodableCharacter(char32_t character)
      : std::runtime_error("character not in code page 932"), character_(character) {}
  char32_t character() const { return character_; }
  QString characterText() const { return QString::fromUcs4(&character_, 1); }

 private:
  char32_t character_;
};

// Throws UnencodableCharacter for the first character that has no code.
QByteArray EncodeShiftJis(QStringView text);

// For HTML: a character without a code is written as a numeric character reference.
QByteArray EncodeShiftJisWithReferences(QStringView text);
