#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <vector>

#include "platform/scene/ObjectPool.h"

using engine::ObjectPool;

namespace {

struct Block {
    unsigned char* at;
    size_t size;
    unsigned char fill;
};

void Fill(Block& b) { std::memset(b.at, b.fill, b.size); }

// The pool's blocks come from the heap, which knows how much room each has.
bool Roomy(const Block& b) { return malloc_usable_size(b.at) >= b.size; }

bool Intact(const Block& b) {
    for (size_t i = 0; i < b.size; ++i)
        if (b.at[i] != b.fill) return false;
    return true;
}

}  // namespace

TEST(ObjectPool, ReusedBlocksHaveRoomForWhatIsAskedAndNeverShareMemory) {
    // Sizes on both sides of a step, the largest pooled size and one past it, freed and asked for
    // again in a different order: every block has room for what was asked, and every live block
    // keeps exactly what was written into it.
    const size_t sizes[] = {1, 15, 16, 17, 40, 200, 255, ObjectPool::kLargest, ObjectPool::kLargest + 1};
    std::vector<Block> live;
    unsigned char fill = 1;
    for (int round = 0; round < 3; ++round) {
        for (size_t size : sizes) {
            live.push_back({static_cast<unsigned char*>(ObjectPool::Allocate(size)), size, fill++});
            ASSERT_TRUE(Roomy(live.back())) << "block of " << size << " bytes, round " << round;
            Fill(live.back());
        }
        // Give back every other block, largest first, so the next round reuses them out of order.
        for (size_t i = live.size(); i-- > 0;)
            if (i % 2 == 0) {
                ObjectPool::Release(live[i].at, live[i].size);
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            }
        for (const Block& b : live) ASSERT_TRUE(Intact(b)) << "block of " << b.size << " bytes, round " << round;
    }
    for (const Block& b : live) ObjectPool::Release(b.at, b.size);
}
