/*
 * Joins a run's figures and its cause of death into one line, without a line break.
 */
#include "scene/runner/RunSummary.h"

namespace scene {

std::string FormatRunLine(const RunSummary& run) {
    return "run " + std::to_string(run.number) + ": " + std::to_string(run.seconds) + " s, " +
           std::to_string(run.metres) + " m, " + std::to_string(run.coins) + " coins, " + run.causeOfDeath;
}

}  // namespace scene
