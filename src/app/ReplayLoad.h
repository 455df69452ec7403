#pragma once
// Reads the session --replay names into the options: its seed, its bot, and the file itself, and
// refuses a session recorded on other content.

#include <ostream>

#include "app/AppOptions.h"

namespace app {

/// Loads options.replayFile (when set) into `options`; false, with the reason said on `err`, when
/// the file cannot be played here.
bool LoadReplay(AppOptions& options, std::ostream& err);

/// Loads the ghost of options.ghostFile (when set, a shared daily result) into `options`; false, with the
/// reason said on `err`, when the file cannot be read or is not today's run on this content.
bool LoadSharedGhost(AppOptions& options, std::ostream& err);

}  // namespace app
