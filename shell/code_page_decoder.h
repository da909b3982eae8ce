// Bytes in a Windows, Mac or DOS code page into Unicode, through iconv.
#pragma once

#include <QString>
#include <iconv.h>
#include <map>
#include <string_view>

namespace zv {

// The code page of symbol fonts: each byte b is U+F000 + b, as Windows maps them.
constexpr int kSymbolCodePage = 42;

class CodePageDecoder {
 public:
  CodePageDecoder() = default;
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;
  ~CodePageDecoder();

  // The bytes as text. A code page iconv does not know is read as 1252;
  // a byte that does not decode (a lone lead byte, say) becomes U+FFFD.
  QString Decode(int codePage, std::string_view bytes);

 private:
  iconv_t Converter(int codePage);

  std::map<int, iconv_t> converters_;  // (iconv_t)-1 where iconv has none
};

}  // namespace zv
