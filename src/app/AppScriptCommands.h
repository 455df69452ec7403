#pragma once
// The app's own script commands: "ad watched" / "ad skipped" closes the simulated ad on screen as a
// player would by its close box, after watching it to the end or before; "screenshot FILE" writes a
// PNG of the frame on screen, so one windowed session can show several moments; "timescale X" sets
// the game's time scale as a developer's speed-up does (0 to 10; the pause menu's own is "call
// GameManager._SetTimeScale 0|1").

#include "sim/ScriptParser.h"
#include "sim/ScriptRunner.h"

namespace engine {
class AdService;
class Time;
}  // namespace engine

namespace app {

/// The fastest time scale "timescale" sets.
inline constexpr float kFastestTimeScale = 10.0f;

/// Teaches the parser "ad", "screenshot" and "timescale" and checks their one word, and checks the
/// words of every "call GameManager.ModifyResource".
void TeachAppCommands(sim::ScriptParser& parser);
/// Handles "ad": fails when no simulated ad is on screen.
sim::ScriptRunner::ExtraHandler AdCommandHandler(engine::AdService* ads);
/// Handles "timescale": sets the scale of `time`.
sim::ScriptRunner::ExtraHandler TimeScaleCommandHandler(engine::Time& time);

}  // namespace app
