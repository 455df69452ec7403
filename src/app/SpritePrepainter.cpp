/*
 * Collects the distinct unpainted sprites of a draw list, then lets the caller and its helper
 * threads take them from a shared counter until none is left. The helpers use the local list and
 * counter by reference, so they are joined before the function returns.
 */
#include "app/SpritePrepainter.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Sprite.h"

namespace app {

std::size_t SpritePrepainter::PaintAll(const engine::DrawList& list, unsigned threads) {
    std::vector<const engine::Sprite*> unpainted;
    std::unordered_set<const engine::Sprite*> seen;
    for (const engine::DrawCommand& command : list.Commands())
        if (command.sprite && !command.sprite->Painted() && seen.insert(command.sprite.get()).second)
            unpainted.push_back(command.sprite.get());
    // One sprite is painted where the renderer meets it; a thread would only add its start.
    if (unpainted.size() < 2) return 0;
    std::atomic<std::size_t> next = 0;
    auto paint = [&] {
        // The atomic increment hands each index to one thread only.
        for (std::size_t i = next++; i < unpainted.size(); i = next++) (void)unpainted[i]->Pixels();
    };
    // With 8 threads and 3 sprites, min(7, 2) starts 2 helpers; 0 threads counts as 1 and starts
    // none.
    const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u) - 1, unpainted.size() - 1);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < helpers; ++i) workers.emplace_back(paint);
    paint();
    for (std::thread& worker : workers) worker.join();
    return unpainted.size();
}

}  // namespace app
