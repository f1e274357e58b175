#include "runtime/Memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace runtime {

namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;
constexpr std::size_t LARGE_BLOCK = HUGE_PAGE / 2;
/// From this size on, a block of the C library is mapped on its own, and goes back to the system when it is freed.
constexpr std::size_t MAPPED_BLOCK = 128 << 10;

/// The large blocks that are in use, and those freed lately.
class LargeBlocks {
public:
    /// The one of that size freed last, whose pages are likeliest to be in the cache; null when none is kept.
    void* reuse(std::size_t size) {
        const std::lock_guard lock(_mutex);
        const auto kept =
            std::find_if(_kept.rbegin(), _kept.rend(), [size](const Kept& kept) { return kept.size == size; });
        if (kept == _kept.rend()) {
            return nullptr;
        }
        void* block = kept->block;
        _keptBytes -= size;
        _kept.erase(std::next(kept).base());
        _inUse.emplace(block, size);
        return block;
    }

    void adopt(void* block, std::size_t size) {
        const std::lock_guard lock(_mutex);
        _inUse.emplace(block, size);
    }

    /// The size of a large block in use, or 0 for any other.
    std::size_t sizeOf(void* block) {
        const std::lock_guard lock(_mutex);
        const auto found = _inUse.find(block);
        return found == _inUse.end() ? 0 : found->second;
    }

    /// False when the block is not a large one.
    bool keep(void* block) {
        std::vector<void*> given;
        {
            const std::lock_guard lock(_mutex);
            const auto found = _inUse.find(block);
            if (found == _inUse.end()) {
                return false;
            }
            _kept.push_back({block, found->second});
            _keptBytes += found->second;
            _inUse.erase(found);
            // The oldest go first.
            while (_keptBytes > MOST_KEPT_BYTES) {
                given.push_back(_kept.front().block);
                _keptBytes -= _kept.front().size;
                _kept.erase(_kept.begin());
            }
        }
        std::ranges::for_each(given, [](void* kept) { std::free(kept); });
        return true;
    }

    std::size_t keptBytes() {
        const std::lock_guard lock(_mutex);
        return _keptBytes;
    }

private:
    struct Kept {
        void* block;
        std::size_t size;
    };

    std::mutex _mutex;
    std::unordered_map<void*, std::size_t> _inUse;
    /// The most lately freed last.
    std::vector<Kept> _kept;
    std::size_t _keptBytes = 0;
};

/// Every large block starts on a huge page, so most others need no look at the books.
bool mayBeLarge(const void* block) {
    return block && reinterpret_cast<std::uintptr_t>(block) % HUGE_PAGE == 0;
}

/// Never destroyed: blocks are freed until the very end, by SDL among others.
LargeBlocks& largeBlocks() {
    static auto* blocks = new LargeBlocks;
    return *blocks;
}

} // namespace

void tuneHeapForPictures() {
#ifdef __GLIBC__
    // Left alone, the threshold rises to the size of the largest block that has been freed. Below a megabyte, small
    // pictures and compressed files also come and go a room at a time; in the threads' heaps they would leave holes
    // that the next room fills only in part, a tenth of the game's memory.
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK);
#endif
    // SDL may have made blocks with the C library before: release and reallocate take those too.
    SDL_SetMemoryFunctions(allocateZeroed, std::calloc, reallocate, release);
}

void* allocateZeroed(std::size_t bytes) {
    if (bytes < LARGE_BLOCK) {
        return std::calloc(bytes, 1);
    }
    const std::size_t size = (bytes + LARGE_BLOCK - 1) / LARGE_BLOCK * LARGE_BLOCK;
    if (size < bytes) {
        return nullptr;
    }
    if (void* block = largeBlocks().reuse(size)) {
        return std::memset(block, 0, size);
    }

    void* block = nullptr;
    if (posix_memalign(&block, HUGE_PAGE, size) != 0) {
        return nullptr;
    }
    madvise(block, size, MADV_HUGEPAGE);
    // Pages that are given up come back as zeros.
    if (madvise(block, size, MADV_DONTNEED) != 0) {
        std::memset(block, 0, size);
    }
    largeBlocks().adopt(block, size);
    return block;
}

void* reallocate(void* block, std::size_t bytes) {
    const std::size_t size = mayBeLarge(block) ? largeBlocks().sizeOf(block) : 0;
    if (size == 0 && bytes < LARGE_BLOCK) {
        return std::realloc(block, bytes);
    }
    void* moved = allocateZeroed(std::max<std::size_t>(bytes, 1));
    if (moved && block) {
        std::memcpy(moved, block, std::min(bytes, size ? size : malloc_usable_size(block)));
        release(block);
    }
    return moved;
}

void release(void* block) {
    if (!mayBeLarge(block) || !largeBlocks().keep(block)) {
        std::free(block);
    }
}

std::size_t keptBytes() {
    return largeBlocks().keptBytes();
}

} // namespace runtime
