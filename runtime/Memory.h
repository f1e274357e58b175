#pragma once

// Pictures are nearly all of the game's memory: blocks of megabytes, made on many threads and freed a room at a time.
// Mapping one in small pages takes longer than decoding into it, and freed ones would pile up in each thread's heap.
// Mapping one afresh, even in huge pages, still costs the system about as much as decoding into it, so the blocks
// freed last are kept, within a bound, for the next of the same size.

#include <cstdlib>
#include <memory>
#include <new>

namespace runtime {

/// From now on a large block goes back to the system, or to those kept, when it is freed, and SDL takes its blocks
/// from allocateZeroed.
void tuneHeapForPictures();
/// Like std::calloc, but a large block lies in huge pages where the system has them.
void* allocateZeroed(std::size_t bytes);
/// Like std::realloc, for a block from either.
void* reallocate(void* block, std::size_t bytes);
/// Like std::free, for a block from any of these or from the C library.
void release(void* block);
/// How many bytes of freed blocks are kept for reuse, at most MOST_KEPT_BYTES: enough for a decoded scene and the
/// surface that it was decoded from, the commonest pair to come and go.
std::size_t keptBytes();
constexpr std::size_t MOST_KEPT_BYTES = 24 << 20;

struct FreeBlock {
    void operator()(void* block) const { release(block); }
};

template <typename T>
using Block = std::unique_ptr<T, FreeBlock>;

/// All zeros. A large one costs no memory until it is written to, unless it is one that was kept.
template <typename T>
Block<T> makeBlock(std::size_t count) {
    void* block = allocateZeroed(count * sizeof(T));
    return block ? Block<T>(static_cast<T*>(block)) : throw std::bad_alloc();
}

} // namespace runtime
