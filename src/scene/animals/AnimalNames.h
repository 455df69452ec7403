#pragma once
// The names of the roster: the 86 animal values in their fixed order (value 1 first) and the ten
// book groups. The animal names are stored text (unlock keys, the last runner), so their letters
// never change.

#include <array>
#include <optional>
#include <string_view>

#include "game/collection/Animal.h"
#include "game/collection/IndexGroup.h"

namespace scene {

/// Number of animals on the roster (the game's own count).
using game::kAnimalCount;
/// Number of book groups an animal can belong to (the favourites container is not one of them).
inline constexpr int kAnimalGroupCount = 10;

/// The animal value names; entry i is the animal of value i + 1 (value 0 is "None"). One list, the
/// game's, so content and game can never disagree.
using game::kAnimalNames;

/// The book group names by group value 0 to 9 (the game's list).
using game::kIndexGroupNames;
/// The same list under the name the content loader uses.
inline constexpr const auto& kAnimalGroupNames = game::kIndexGroupNames;

/// The animal value (1 to 86) of a name, or nothing for a name that is not on the roster.
inline std::optional<int> AnimalValueOf(std::string_view name) {
    for (int i = 0; i < kAnimalCount; ++i)
        if (kAnimalNames[static_cast<std::size_t>(i)] == name) return i + 1;
    return std::nullopt;
}

}  // namespace scene
