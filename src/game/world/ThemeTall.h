#pragma once
// The themes of tall characters in a chunk; each picks the list of looks a character draws from.

namespace game {

/// Theme of a tall character's looks.
enum class ThemeTall : int {
    Farmer = 0,        ///< Draws from skins.
    Hazmat = 1,        ///< Draws from hazmatSkins.
    MedievalRed = 2,   ///< Draws from medievalRedSkins.
    MedievalBlue = 3,  ///< Draws from medievalBlueSkins.
    Western = 4,       ///< Draws from westernSkins.
    Agent = 5,         ///< Draws from agentSkins.
    Miner = 6,         ///< Draws from minerSkins.
};

}  // namespace game
