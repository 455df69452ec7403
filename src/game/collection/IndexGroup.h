#pragma once
// The groups of the collection book. Every roster entry belongs to one of the first ten; the last is
// the book's favourites container and never an entry's own group.

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// A group of the collection book.
enum class IndexGroup : int32_t {
    Unreal = 0,
    MagicalMisfits = 1,
    CluckinChaos = 2,
    Classics = 3,
    ForestFriends = 4,
    PrimePicks = 5,
    TinyAndAdorable = 6,
    SafariSquad = 7,
    SlimeAndScales = 8,
    TheOddLot = 9,
    Favourites = 10,
};

/// Number of groups an entry can belong to (Favourites excluded).
inline constexpr int kEntryGroupCount = 10;

/// The value names of the entry groups, by value 0 to 9.
inline constexpr std::array<std::string_view, kEntryGroupCount> kIndexGroupNames{
    "Unreal",     "MagicalMisfits",  "CluckinChaos", "Classics",       "ForestFriends",
    "PrimePicks", "TinyAndAdorable", "SafariSquad",  "SlimeAndScales", "TheOddLot"};

}  // namespace game
