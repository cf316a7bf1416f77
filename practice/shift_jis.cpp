#include "practice/shift_jis.h"

#include <iconv.h>

#include <QList>
#include <array>
#include <cerrno>
#include <memory>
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
  size_t Convert(const char* in, size_t& inSize, char* out, size_t outSize, int& error) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t outLeft = outSize;
    error = iconv(cd_, &inPtr, &inSize, &outPtr, &outLeft) == static_cast<size_t>(-1) ? errno : 0;
    return outSize - outLeft;
  }

 private:
  iconv_t cd_;
};

// Decoding goes through a table: a day is opened on every calendar click, and iconv's
// per-character cost dominated loading. The table is filled from glibc's CP932 on first
// use, one row of trail bytes per lead byte as text needs it, so it decodes exactly as
// iconv does.
class DecodeTable {
 public:
  DecodeTable() : converter_("UTF-16LE", "CP932") {
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      int error = 0;
      single_[b] = Convert(&byte, 1, error);
      lead_[b] = error == EINVAL;
    }
  }

  // The character of a lone byte, or NoCharacter.
  char16_t Single(unsigned char b) const { return single_[b]; }
  bool IsLead(unsigned char b) const { return lead_[b]; }
  // The character of a lead and trail byte pair, or NoCharacter.
  char16_t Pair(unsigned char lead, unsigned char trail) {
    auto& row = rows_[lead];
    if (!row) {
      row = std::make_unique<std::array<char16_t, 256>>();
      for (int t = 0; t < 256; ++t) {
        const char pair[2] = {char(lead), char(t)};
        int error = 0;
        (*row)[t] = Convert(pair, 2, error);
      }
    }
    return (*row)[trail];
  }

  static constexpr char16_t NoCharacter = 0xFFFF;  // a noncharacter: never decoded

 private:
  char16_t Convert(const char* bytes, size_t size, int& error) {
    char16_t out[2];
    size_t left = size;
    const size_t written =
        converter_.Convert(bytes, left, reinterpret_cast<char*>(out), sizeof out, error);
    return error == 0 && left == 0 && written == 2 ? out[0] : NoCharacter;
  }

  Converter converter_;
  std::array<char16_t, 256> single_{};
  std::array<bool, 256> lead_{};
  std::array<std::unique_ptr<std::array<char16_t, 256>>, 256> rows_;
};

Converter& Encoder() {
  thread_local Converter encoder("CP932", "UTF-16LE");
  return encoder;
}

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
  thread_local DecodeTable table;
  QString text(bytes.size(), Qt::Uninitialized);  // never more characters than bytes
  QChar* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = in + bytes.size();
  while (in < end) {
    const unsigned char b = *in;
    if (b < 0x80) {
      *out++ = QChar(char16_t(b));
      ++in;
      continue;
    }
    if (table.IsLead(b) && in + 1 < end) {
      const char16_t c = table.Pair(b, in[1]);
      if (c != DecodeTable::NoCharacter) {
        *out++ = QChar(c);
        in += 2;
        continue;
      }
    }
    const char16_t c = table.Single(b);
    *out++ = QChar(c != DecodeTable::NoCharacter ? c : char16_t(RawByteBase + b));
    ++in;
  }
  text.truncate(out - text.constData());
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
