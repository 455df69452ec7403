#pragma once
// The sounds the game plays, each a synthesised clip under its exact name (the names SoundId stands for).

#include <vector>

#include "game/presentation/Sound.h"

namespace game {

/// The names of the game's sounds and the clips made for them.
class NamedSounds {
public:
    /// Every name the game plays, in table order.
    static const std::vector<const char*>& Names();
    /// The full sound table: one synthesised entry per name ("Theme Sound" loops and is made on first use).
    static std::vector<Sound> MakeTable();
    /// One table made on first use and shared by every scene of the process (the content check's and
    /// the game's): the clips never change once made, so synthesising them again buys nothing.
    static const std::vector<Sound>& SharedTable();
};

}  // namespace game
