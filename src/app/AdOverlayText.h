#pragma once
// The simulated ad's overlay speaks the player's language: its words come from the string tables.

namespace engine {
class LocalizationService;
class SimulatedAdService;
}  // namespace engine

namespace app {

/// Gives the overlay its words from the tables, in the language selected when it draws.
void ShowAdOverlayInPlayersLanguage(engine::SimulatedAdService& ads, const engine::LocalizationService& strings);

}  // namespace app
