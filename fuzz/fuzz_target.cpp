// One libFuzzer target; ZV_FUZZ_ENTRY names its entry.
#include <cstddef>
#include <cstdint>

#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::fuzz::ZV_FUZZ_ENTRY({reinterpret_cast<const char*>(data), size});
  return 0;
}
