/*
 * Checks the allocator for large blocks: freed ones are kept for reuse within a bound and come
 * back zeroed, and reallocating keeps the contents. The kept blocks are shared by the whole
 * process, so a later test may start with some that an earlier one released.
 */
#include "runtime/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace runtime {
namespace {

constexpr std::size_t MEGABYTE = 1 << 20;

bool isZero(const void* block, std::size_t bytes) {
    const std::span bytesOf(static_cast<const std::uint8_t*>(block), bytes);
    return std::ranges::all_of(bytesOf, [](std::uint8_t byte) { return byte == 0; });
}

TEST(MemoryTest, AFreedLargeBlockComesBackZeroedForTheNextOfItsSize) {
    void* first = allocateZeroed(3 * MEGABYTE);
    ASSERT_NE(first, nullptr);
    // Fills the block so that the zeros found later must come from the allocator.
    std::memset(first, 0xAB, 3 * MEGABYTE);
    release(first);
    EXPECT_GE(keptBytes(), 3 * MEGABYTE);

    // Asked for first, the smaller size must not use up the kept block. The request 100 bytes
    // short of 3 MB then gets it, zeroed to its full 3 MB.
    void* other = allocateZeroed(2 * MEGABYTE);
    void* again = allocateZeroed(3 * MEGABYTE - 100);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(isZero(again, 3 * MEGABYTE));
    release(again);
    release(other);
}

TEST(MemoryTest, TheBlocksKeptStayWithinABound) {
    constexpr int BLOCKS = 40;
    std::vector<void*> blocks;
    blocks.reserve(BLOCKS);
    for (int i = 0; i < BLOCKS; ++i) {
        // Sizes run from 1 to 10.75 MB, 235 MB in all.
        blocks.push_back(allocateZeroed(MEGABYTE + i * MEGABYTE / 4));
    }
    std::ranges::for_each(blocks, release);
    // Without this, keeping nothing at all would pass.
    EXPECT_GT(keptBytes(), 0U);
    EXPECT_LE(keptBytes(), MOST_KEPT_BYTES);
}

TEST(MemoryTest, ReallocatingKeepsTheContentsWhicheverHeapTheBlockIsIn) {
    struct Case {
        std::size_t from;
        std::size_t to;
    };
    for (const auto [from, to] : {Case{100, 200}, Case{100, 3 * MEGABYTE}, Case{3 * MEGABYTE, 5 * MEGABYTE},
                                  Case{5 * MEGABYTE, 100}, Case{2 * MEGABYTE, 2 * MEGABYTE}}) {
        // Below a megabyte the block comes from malloc, so reallocate() has to take blocks of
        // either heap.
        auto* block = static_cast<std::uint8_t*>(from < MEGABYTE ? std::malloc(from) : allocateZeroed(from));
        ASSERT_NE(block, nullptr);
        for (std::size_t i = 0; i < from; ++i) {
            block[i] = static_cast<std::uint8_t>(i * 7);
        }
        auto* moved = static_cast<std::uint8_t*>(reallocate(block, to));
        ASSERT_NE(moved, nullptr);
        for (std::size_t i = 0; i < std::min(from, to); ++i) {
            ASSERT_EQ(moved[i], static_cast<std::uint8_t>(i * 7)) << from << " to " << to << " at " << i;
        }
        release(moved);
    }
}

} // namespace
} // namespace runtime
