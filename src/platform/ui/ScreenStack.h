#pragma once
// Which screen on top opened which: a screen that comes up while another shows was opened from
// it, and when that one goes (its way back, or the game leaving it), the screens it opened go too,
// so a question never floats over the screen it no longer belongs to.

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/Panel.h"

namespace engine {

/// The screens on top (panels with a way back) that show now, each with the one it was opened from.
class ScreenStack {
public:
    /// Watches a screen on top; the layouts' builder adds every panel with a way back.
    void Watch(Panel& screen);
    /// Notes the screens that came up and closes those whose opener went; once a frame, cheap.
    void Follow();
    /// The watched screens, in the order they were added.
    const std::vector<Ref<Panel>>& Watched() const { return watched_; }

private:
    struct Open {
        Ref<Panel> screen;
        Ref<Panel> openedFrom;
    };
    static bool Showing(const Ref<Panel>& screen);
    bool Listed(const Panel& screen) const;
    void CloseLeftBehind();

    std::vector<Ref<Panel>> watched_;
    std::vector<Open> open_;
};

}  // namespace engine
