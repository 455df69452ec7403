#pragma once
// The app's own script commands: "ad watched" / "ad skipped" closes the simulated ad on screen as a
// player would by its close box, after watching it to the end or before; "screenshot FILE" writes a
// PNG of the frame on screen, so one windowed session can show several moments.

#include "sim/ScriptParser.h"
#include "sim/ScriptRunner.h"

namespace engine {
class AdService;
}  // namespace engine

namespace app {

/// Teaches the parser "ad" and "screenshot" and checks their one word.
void TeachAppCommands(sim::ScriptParser& parser);
/// Handles "ad": fails when no simulated ad is on screen.
sim::ScriptRunner::ExtraHandler AdCommandHandler(engine::AdService* ads);

}  // namespace app
