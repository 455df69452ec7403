#include "platform/ui/ScreenStack.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

void ScreenStack::Watch(Panel& screen) { watched_.push_back(Ref<Panel>(screen)); }

bool ScreenStack::Showing(const Ref<Panel>& screen) {
    // Most watched screens are hidden by their own panel: that answer needs no walk up the tree.
    return screen && screen->enabled && !(screen->opacity <= 0.0f) && screen->blocksInput &&
           Panel::ShownAndTakingInput(screen->gameObject());
}

bool ScreenStack::Listed(const Panel& screen) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Open& o) { return o.screen.Get() == &screen; });
}

void ScreenStack::Follow() {
    CloseLeftBehind();
    for (const Ref<Panel>& screen : watched_) {
        if (!Showing(screen) || Listed(*screen)) continue;
        // Opened from the newest screen still up (none: opened from the start screen or a run).
        open_.push_back({screen, open_.empty() ? Ref<Panel>() : open_.back().screen});
    }
}

void ScreenStack::CloseLeftBehind() {
    // A screen that went takes the ones opened from it along, and those theirs, in one pass.
    for (size_t i = 0; i < open_.size();) {
        if (Showing(open_[i].screen)) {
            ++i;
            continue;
        }
        Panel* gone = open_[i].screen.Get();
        open_.erase(open_.begin() + static_cast<long>(i));
        for (Open& later : open_) {
            if (!gone || later.openedFrom.Get() != gone || !later.screen) continue;
            // Hidden as UIManager's plain hide does it: invisible and letting presses through.
            later.screen->opacity = 0.0f;
            later.screen->blocksInput = false;
        }
        i = 0;
    }
}

}  // namespace engine
