#include "frontend/unicode_cp1251.h"

#include <algorithm>

#include <array>
#include <cstdint>

#include "frontend/char_classes.h"

namespace zv {
namespace {

// Unicode of cp1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F. The
// unassigned 0x98 is U+0098, as Windows maps it, so that every byte comes
// back: a DOS text read as cp1251 keeps its "Ш" (0x98) for Dos->Win.
constexpr std::array<char32_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t ToUnicode(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return 0x0410 + (b - 0xC0);
  return kHighHalf[b - 0x80];
}

// cp1251 byte of a Unicode character, or -1 when it has none.
int FromUnicode(char32_t u) {
  if (u < 0x80) return static_cast<int>(u);
  if (u >= 0x0410 && u <= 0x044F) return static_cast<int>(0xC0 + (u - 0x0410));
  for (unsigned i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == u) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Decodes one UTF-8 sequence at pos; returns its length, 0 when malformed.
size_t DecodeOne(std::string_view s, size_t pos, char32_t& out) {
  const auto b0 = Byte(s[pos]);
  size_t len = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    const auto b = Byte(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}


}  // namespace

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x110000) {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  char32_t cp = 0;
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t len = DecodeOne(bytes, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

void Cp1251Writer::Put(char32_t cp) {
  const int b = FromUnicode(cp);
  const char mapped = b >= 0 ? static_cast<char>(b) : ' ';
  if (pendingApostrophe_) {
    out_.back() = IsCp1251Letter(mapped) ? '\'' : (out_.back() == '\'' ? ' ' : out_.back());
    pendingApostrophe_ = false;
  }
  if (cp == 0x0301) {
    out_ += !out_.empty() && InVowelSet(out_.back()) ? '\\' : ' ';
  } else if ((cp == 0x02BC || cp == 0x2019) && !out_.empty() && IsCp1251Letter(out_.back())) {
    // Provisionally "'" for U+02BC, 0x92 for U+2019; settled by the next character.
    out_ += cp == 0x2019 ? '\x92' : '\'';
    pendingApostrophe_ = true;
  } else {
    out_ += mapped;
  }
}

std::string Cp1251Writer::Finish() {
  if (pendingApostrophe_) out_.back() = out_.back() == '\'' ? ' ' : out_.back();
  pendingApostrophe_ = false;
  return std::move(out_);
}

std::string Utf8ToCp1251(std::string_view utf8) {
  Cp1251Writer out(utf8.size());
  char32_t cp = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    size_t len = DecodeOne(utf8, pos, cp);
    if (len == 0) {
      cp = 0xFFFD;
      len = 1;
    }
    pos += len;
    out.Put(cp);
  }
  return out.Finish();
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, ToUnicode(Byte(c)));
  return out;
}

namespace {

// Hands each line (its break included) to take(line, isUtf8): a line is
// UTF-8 when it is valid UTF-8, else cp1251, so one stray byte spoils its
// own line only.
template <class Take>
void ForEachLine(std::string_view bytes, Take take) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark is no text
  while (!bytes.empty()) {
    const std::string_view line = bytes.substr(0, std::min(bytes.find('\n'), bytes.size() - 1) + 1);
    take(line, IsValidUtf8(line));
    bytes.remove_prefix(line.size());
  }
}

}  // namespace

std::string DecodeUserText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  ForEachLine(bytes, [&](std::string_view line, bool utf8) { out += utf8 ? Utf8ToCp1251(line) : std::string(line); });
  return out;
}

size_t UserTextToUtf16(std::string_view bytes, char16_t* out) {
  char16_t* const begin = out;
  ForEachLine(bytes, [&](std::string_view line, bool utf8) {
    if (!utf8) {
      for (const char c : line) *out++ = static_cast<char16_t>(ToUnicode(Byte(c)));
      return;
    }
    char32_t cp = 0;
    for (size_t pos = 0; pos < line.size();) {
      pos += DecodeOne(line, pos, cp);  // never 0: the line is valid
      if (cp >= 0x10000) {
        *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        *out++ = static_cast<char16_t>(cp);
      }
    }
  });
  return static_cast<size_t>(out - begin);
}

}  // namespace zv
