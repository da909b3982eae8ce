#include "shell/code_page_decoder.h"

#include <array>
#include <cerrno>
#include <string>

namespace zv {
namespace {

constexpr int kFallbackCodePage = 1252;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::string IconvName(int codePage) {
  switch (codePage) {
    case 10000: return "MACINTOSH";
    default: return "CP" + std::to_string(codePage);
  }
}

}  // namespace

CodePageDecoder::~CodePageDecoder() {
  for (const auto& [codePage, converter] : converters_) {
    if (converter != kNoConverter) iconv_close(converter);
  }
}

iconv_t CodePageDecoder::Converter(int codePage) {
  const auto it = converters_.find(codePage);
  if (it != converters_.end()) return it->second;
  const iconv_t converter = iconv_open("UTF-8", IconvName(codePage).c_str());
  converters_.emplace(codePage, converter);
  return converter;
}

QString CodePageDecoder::Decode(int codePage, std::string_view bytes) {
  if (codePage == kSymbolCodePage) {
    QString text;
    for (const char b : bytes) text += QChar(static_cast<char16_t>(0xF000 + static_cast<unsigned char>(b)));
    return text;
  }
  iconv_t converter = Converter(codePage);
  if (converter == kNoConverter) converter = Converter(kFallbackCodePage);
  if (converter == kNoConverter) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));

  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // each run starts in the initial state
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  std::array<char, 4096> buffer;  // iconv writes whole characters only, so each fill is whole UTF-8
  for (;;) {
    char* to = buffer.data();
    size_t outLeft = buffer.size();
    // Once the input is used up, one more call writes what a stateful code page holds back.
    const bool flushing = inLeft == 0;
    const size_t result = flushing ? iconv(converter, nullptr, nullptr, &to, &outLeft)
                                   : iconv(converter, &in, &inLeft, &to, &outLeft);
    const int error = errno;
    text += QString::fromUtf8(buffer.data(), to - buffer.data());
    if (result != static_cast<size_t>(-1)) {
      if (flushing) break;
    } else if (error == E2BIG) {
      continue;
    } else if (flushing) {
      break;
    } else {  // EILSEQ, or EINVAL for a lead byte that ends the run
      text += QChar(QChar::ReplacementCharacter);
      ++in;
      --inLeft;
    }
  }
  return text;
}

}  // namespace zv
