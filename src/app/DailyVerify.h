#pragma once
// `--verify FILE`: replays a shared daily result headless and says what it proves, or why it proves
// nothing (other content, a seed that is not its date's, a replay that does not run to its claim).

#include <ostream>

#include "app/AppOptions.h"

namespace app {

/// Verifies options.verifyFile: 0 with "verified: DATE ANIMAL N m in S s" on `out`; 1 (a file that
/// proves nothing) or 2 (a file that cannot be read) with one line on `err`.
int VerifyDailyShare(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
