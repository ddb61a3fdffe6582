#pragma once

// The bytes the process's heap holds now (small blocks and mapped large ones), for
// benchmarks that report the memory a list or store takes per item.

#include <malloc.h>

namespace benchsupport {

inline double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

} // namespace benchsupport
