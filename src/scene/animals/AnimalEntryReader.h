#pragma once
// Reads one roster entry of animals.json into an AnimalDef: its keys, ranges and named choices.
// Order, uniqueness and the groups used are the catalogue's checks, across all entries.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentReader.h"
#include "scene/animals/AnimalDef.h"

namespace scene {

/// Reader of one entry; problems go to the shared error list with their lines.
class AnimalEntryReader {
public:
    /// Slowest run speed, units per second.
    static constexpr double kMinSpeed = 1.3;
    /// Fastest run speed, units per second.
    static constexpr double kMaxSpeed = 1.9;
    /// Weakest jump impulse (about two cells high for a unit mass).
    static constexpr double kMinJump = 2.5;
    /// Strongest jump impulse (about five cells high for a unit mass).
    static constexpr double kMaxJump = 4.0;
    /// Highest price; coin totals are capped there.
    static constexpr int kMaxCost = 99999;
    /// Content names of the ability kinds, in MyCharacter value order.
    static constexpr std::array<std::string_view, 6> kAbilityNames{"NoAbility", "Chicken", "Pig",
                                                                   "Kobi",      "Kora",    "Dino"};

    /// Content names of the destroyer kinds, in DestroyerKind order.
    static constexpr std::array<std::string_view, 3> kDestroyerNames{"None", "Pig", "Goat"};

    /// A reader of the entry at `at`; `errors` is the list the content reader appends to.
    AnimalEntryReader(engine::ContentReader& reader, std::vector<engine::ContentError>& errors,
                      engine::ContentReader::Pointer at);

    /// The entry, or nothing when any part of it is wrong (each problem reported).
    std::optional<AnimalDef> Read();

private:
    using Pointer = engine::ContentReader::Pointer;

    void ReadIdentity(AnimalDef& def);
    void ReadRunner(AnimalDef& def);
    void ReadGoods(AnimalDef& def);
    std::optional<GoodsDef> ReadGoodsItem(const Pointer& at);
    void ReadLook(AnimalLook& look);
    void ReadLookParts(const Pointer& at, AnimalLook& look);
    void ReadLookColors(const Pointer& at, AnimalLook& look);
    void ReadAccessories(const Pointer& at, AnimalLook& look);
    std::optional<engine::Color> ReadColor(const Pointer& object, const std::string& key,
                                           std::optional<engine::Color> fallback = std::nullopt);

    template <typename E, std::size_t N>
    E ReadChoice(const Pointer& object, const std::string& key, const std::array<std::string_view, N>& names,
                 std::optional<E> fallback = std::nullopt);

    engine::ContentReader& reader_;
    std::vector<engine::ContentError>& errors_;
    Pointer at_;
};

}  // namespace scene
