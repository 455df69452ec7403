#pragma once
// The thirteen sounds the game plays, each a short synthesised clip under its exact name.

#include <vector>

#include "game/presentation/Sound.h"

namespace game {

/// The names of the game's sounds and the clips made for them.
class NamedSounds {
public:
    /// Every name the game plays, in table order.
    static const std::vector<const char*>& Names();
    /// The full sound table: one synthesised entry per name ("Theme Sound" loops).
    static std::vector<Sound> MakeTable();
};

}  // namespace game
