#include "runtime/Memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstring>

namespace runtime {

namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;
constexpr std::size_t LARGE_BLOCK = HUGE_PAGE / 2;

} // namespace

void tuneHeapForPictures() {
#ifdef __GLIBC__
    // Left alone, the threshold rises to the size of the largest block that has been freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
    SDL_SetMemoryFunctions(allocateZeroed, std::calloc, std::realloc, std::free);
}

void* allocateZeroed(std::size_t bytes) {
    if (bytes < LARGE_BLOCK) {
        return std::calloc(bytes, 1);
    }
    const std::size_t size = (bytes + LARGE_BLOCK - 1) / LARGE_BLOCK * LARGE_BLOCK;
    void* block = nullptr;
    if (size < bytes || posix_memalign(&block, HUGE_PAGE, size) != 0) {
        return nullptr;
    }
    madvise(block, size, MADV_HUGEPAGE);
    // Pages that are given up come back as zeros.
    return madvise(block, size, MADV_DONTNEED) == 0 ? block : std::memset(block, 0, size);
}

} // namespace runtime
