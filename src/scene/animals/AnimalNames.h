#pragma once
// The names of the roster: the 86 animal values in their fixed order (value 1 first) and the ten
// book groups. The animal names are stored text (unlock keys, the last runner), so their letters
// never change.

#include <array>
#include <optional>
#include <string_view>

namespace scene {

/// Number of animals on the roster.
inline constexpr int kAnimalCount = 86;
/// Number of book groups an animal can belong to (the favourites container is not one of them).
inline constexpr int kAnimalGroupCount = 10;

/// The animal value names; entry i is the animal of value i + 1 (value 0 is "None").
inline constexpr std::array<std::string_view, kAnimalCount> kAnimalNames{"Chicken",
                                                                         "Pig",
                                                                         "Dog",
                                                                         "Sheep",
                                                                         "Rabbit",
                                                                         "Cow",
                                                                         "Goat",
                                                                         "Cat",
                                                                         "Kobi",
                                                                         "Kora",
                                                                         "Dino",
                                                                         "Hog",
                                                                         "Turkey",
                                                                         "Ostrich",
                                                                         "Quail",
                                                                         "Deer",
                                                                         "BearGrizzly",
                                                                         "BearPanda",
                                                                         "GuineaPig",
                                                                         "Mouse",
                                                                         "Fox",
                                                                         "Penguin",
                                                                         "Turtle",
                                                                         "Hippo",
                                                                         "Elephant",
                                                                         "Frog",
                                                                         "Capybara",
                                                                         "Horse",
                                                                         "Unicorn",
                                                                         "Llama",
                                                                         "Duck",
                                                                         "Goose",
                                                                         "Bull",
                                                                         "RabbitHeart",
                                                                         "SheepRainbow",
                                                                         "CatInBox",
                                                                         "Platypus",
                                                                         "PigBank",
                                                                         "Seal",
                                                                         "Rhino",
                                                                         "Emu",
                                                                         "Dodo",
                                                                         "Reindeer",
                                                                         "ReindeerRudolph",
                                                                         "Squirrel",
                                                                         "FrogPepe",
                                                                         "Armadillo",
                                                                         "GoatPlonk",
                                                                         "Zebra",
                                                                         "ChickenGhost",
                                                                         "Snowchick",
                                                                         "DogAstronaut",
                                                                         "SquirrelGlider",
                                                                         "ChickenBaby",
                                                                         "ChickenEgg",
                                                                         "ChickenBig",
                                                                         "Alpaca",
                                                                         "Wolf",
                                                                         "Wombat",
                                                                         "Furball",
                                                                         "Raccoon",
                                                                         "Porcupine",
                                                                         "Chinchilla",
                                                                         "ChickenSlime",
                                                                         "Kiwi",
                                                                         "Koala",
                                                                         "Beaver",
                                                                         "Rooster",
                                                                         "Alien",
                                                                         "StinkyBoot",
                                                                         "AlienFood",
                                                                         "ChickenCyborg",
                                                                         "GooseCanada",
                                                                         "GooseCanadaExtra",
                                                                         "RobotDog",
                                                                         "DinoOffline",
                                                                         "Lizard",
                                                                         "Snake",
                                                                         "Alligator",
                                                                         "Snail",
                                                                         "Crab",
                                                                         "CrabHermit",
                                                                         "Monkey",
                                                                         "MonkeyClown",
                                                                         "MonkeyFancy",
                                                                         "CatWinged"};

/// The book group names by group value 0 to 9.
inline constexpr std::array<std::string_view, kAnimalGroupCount> kAnimalGroupNames{
    "Unreal",     "MagicalMisfits",  "CluckinChaos", "Classics",       "ForestFriends",
    "PrimePicks", "TinyAndAdorable", "SafariSquad",  "SlimeAndScales", "TheOddLot"};

/// The animal value (1 to 86) of a name, or nothing for a name that is not on the roster.
inline std::optional<int> AnimalValueOf(std::string_view name) {
    for (int i = 0; i < kAnimalCount; ++i)
        if (kAnimalNames[static_cast<std::size_t>(i)] == name) return i + 1;
    return std::nullopt;
}

}  // namespace scene
