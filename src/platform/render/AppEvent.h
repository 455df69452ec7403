#pragma once
// Lifecycle events the window reports; the app forwards them to the scene's pause, focus and quit hooks.

namespace engine {

/// One lifecycle change, each reported once until its opposite arrives.
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

}  // namespace engine
