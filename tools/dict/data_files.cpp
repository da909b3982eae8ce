#include "tools/dict/data_files.h"

#include <cstdint>
#include <string_view>

#include "frontend/cp1251_literal.h"

namespace zv::dict {
namespace {

void AppendLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

CorrFiles EmptyCorrDictionary() {
  constexpr std::string_view kLastBound = "яяя"_cp;
  CorrFiles files;
  // Records: the empty word and the last bound, each with the digit "0".
  files.skf.push_back('0');
  files.skf.append(kLastBound);
  files.skf.push_back('0');
  AppendLe(files.wif, 2, 4);  // N
  AppendLe(files.wif, 0, 4);
  AppendLe(files.wif, 1, 4);
  files.wlf += '\0';  // slot 0 means nothing
  files.wlf += static_cast<char>(1);
  files.wlf += static_cast<char>(kLastBound.size() + 1);
  return files;
}

std::string WavHeaderTemplate() {
  constexpr uint32_t kRate = 11025;
  std::string h = "RIFF";
  AppendLe(h, 36, 4);
  h += "WAVEfmt ";
  AppendLe(h, 16, 4);     // fmt chunk size
  AppendLe(h, 1, 2);      // PCM
  AppendLe(h, 1, 2);      // mono
  AppendLe(h, kRate, 4);  // samples a second
  AppendLe(h, kRate, 4);  // bytes a second
  AppendLe(h, 1, 2);      // block alignment
  AppendLe(h, 8, 2);      // bits a sample
  h += "data";
  AppendLe(h, 0, 4);
  return h;
}

}  // namespace zv::dict
