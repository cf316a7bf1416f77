#include "practice/shift_jis.h"

#include <iconv.h>

#include <QList>
#include <cerrno>
#include <optional>

namespace {

constexpr char16_t RawByteBase = 0xDC00;

// One conversion descriptor per direction, opened once. glibc's "CP932" is the
// Windows code page; its "SHIFT_JIS" is strict JIS and must not be used.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of [in, in + inSize) as it can; returns the bytes written.
  size_t Convert(const char*& in, size_t& inSize, char* out, size_t outSize, int& error) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t outLeft = outSize;
    error = iconv(cd_, &inPtr, &inSize, &outPtr, &outLeft) == static_cast<size_t>(-1) ? errno : 0;
    in = inPtr;
    return outSize - outLeft;
  }

 private:
  iconv_t cd_;
};

Converter& Decoder() {
  thread_local Converter decoder("UTF-16LE", "CP932");
  return decoder;
}

Converter& Encoder() {
  thread_local Converter encoder("CP932", "UTF-16LE");
  return encoder;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Encodes one character (one or two UTF-16 units); nullopt when it has no code.
std::optional<QByteArray> EncodeCharacter(QStringView character) {
  const char16_t c = character.front().unicode();
  if (c >= RawByteBase && c <= RawByteBase + 0xFF) return QByteArray(1, char(c - RawByteBase));
  const char* in = reinterpret_cast<const char*>(character.utf16());
  size_t inSize = size_t(character.size()) * 2;
  char out[8];
  int error = 0;
  const size_t written = Encoder().Convert(in, inSize, out, sizeof out, error);
  if (error != 0 || inSize != 0) return std::nullopt;
  return QByteArray(out, qsizetype(written));
}

template <typename OnUnencodable>
QByteArray Encode(QStringView text, OnUnencodable onUnencodable) {
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c.unicode() < 0x80) {
      bytes.append(char(c.unicode()));
      ++i;
      continue;
    }
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QStringView character = text.mid(i, length);
    if (auto encoded = EncodeCharacter(character))
      bytes.append(*encoded);
    else
      onUnencodable(bytes, character.toString().toUcs4().value(0, c.unicode()));
    i += length;
  }
  return bytes;
}

}  // namespace

QString DecodeShiftJis(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  const char* in = bytes.data();
  const char* end = in + bytes.size();
  char16_t buffer[512];
  while (in < end) {
    if (IsAscii(*in)) {  // ASCII is the same in both; most of a day file is ASCII
      text.append(QChar(char16_t(*in++)));
      continue;
    }
    const char* runEnd = in;
    while (runEnd < end && !IsAscii(*runEnd)) ++runEnd;
    // A double-byte character may end in an ASCII-range trail byte: take one more.
    if (runEnd < end) ++runEnd;
    size_t inSize = size_t(runEnd - in);
    while (inSize > 0) {
      int error = 0;
      const size_t written =
          Decoder().Convert(in, inSize, reinterpret_cast<char*>(buffer), sizeof buffer, error);
      text.append(reinterpret_cast<const QChar*>(buffer), qsizetype(written / 2));
      if (error == EILSEQ || error == EINVAL) {
        text.append(QChar(char16_t(RawByteBase + static_cast<unsigned char>(*in))));
        ++in;
        --inSize;
      }
    }
  }
  return text;
}

QByteArray EncodeShiftJis(QStringView text) {
  return Encode(text, [](QByteArray&, char32_t character) -> void {
    throw UnencodableCharacter(character);
  });
}

QByteArray EncodeShiftJisWithReferences(QStringView text) {
  return Encode(text, [](QByteArray& bytes, char32_t character) {
    bytes.append("&#" + QByteArray::number(uint(character)) + ';');
  });
}
