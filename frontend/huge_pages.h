// Large buffers filled once at start-up.
#pragma once

#include <cstddef>

namespace zv {

// Asks the kernel to back the buffer with huge pages where it can, so that
// one page fault fills 2 MB instead of 4 KB: the main dictionary's 18 MB
// otherwise cost thousands of faults at every start. Only whole aligned
// stretches inside the buffer are affected; nothing changes where the
// kernel declines.
void PreferHugePages(void* data, size_t bytes);

}  // namespace zv
