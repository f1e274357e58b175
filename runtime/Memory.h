#pragma once

// Pictures are nearly all of the game's memory: blocks of megabytes, made on many threads and freed a room at a time.
// Mapping one in small pages takes longer than decoding into it, and freed ones would pile up in each thread's heap.

#include <cstdlib>
#include <memory>
#include <new>

namespace runtime {

/// From now on a large block goes back to the system when it is freed, and SDL takes its blocks from allocateZeroed.
void tuneHeapForPictures();
/// Like std::calloc, but a large block lies in huge pages where the system has them.
void* allocateZeroed(std::size_t bytes);

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};

template <typename T>
using Block = std::unique_ptr<T, FreeBlock>;

/// All zeros. A large one costs neither time nor memory until it is written to.
template <typename T>
Block<T> makeBlock(std::size_t count) {
    void* block = allocateZeroed(count * sizeof(T));
    return block ? Block<T>(static_cast<T*>(block)) : throw std::bad_alloc();
}

} // namespace runtime
