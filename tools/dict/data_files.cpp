#include "tools/dict/data_files.h"

#include <cstdint>
#include <string_view>

#include "frontend/cp1251_literal.h"
#include "io/little_endian.h"

namespace zv::dict {

CorrFiles EmptyCorrDictionary() {
  constexpr std::string_view kLastBound = "яяя"_cp;
  CorrFiles files;
  // Records: the empty word and the last bound, each with the digit "0".
  files.skf.push_back('0');
  files.skf.append(kLastBound);
  files.skf.push_back('0');
  AppendLe32(files.wif, 2);  // N
  AppendLe32(files.wif, 0);
  AppendLe32(files.wif, 1);
  files.wlf += '\0';  // slot 0 means nothing
  files.wlf += static_cast<char>(1);
  files.wlf += static_cast<char>(kLastBound.size() + 1);
  return files;
}

std::string WavHeaderTemplate() {
  constexpr uint32_t kRate = 11025;
  std::string h = "RIFF";
  AppendLe32(h, 36);
  h += "WAVEfmt ";
  AppendLe32(h, 16);     // fmt chunk size
  AppendLe16(h, 1);      // PCM
  AppendLe16(h, 1);      // mono
  AppendLe32(h, kRate);  // samples a second
  AppendLe32(h, kRate);  // bytes a second
  AppendLe16(h, 1);      // block alignment
  AppendLe16(h, 8);      // bits a sample
  h += "data";
  AppendLe32(h, 0);
  return h;
}

}  // namespace zv::dict
