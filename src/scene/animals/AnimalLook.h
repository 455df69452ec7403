#pragma once
// The look recipe of an animal: a body shape family, colours and the parts a painter puts on it.
// Content names each choice in lower camel case ("pointed", "eggShell"); the tables below hold
// those names in value order.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace scene {

/// The silhouette family: where body, head, neck and legs go.
enum class BodyShape {
    Round,
    Goose,
    Strider,
    Long,
    Big,
    Tall,
    Tiny,
    Blob,
    Low,
    Upright,
    Dino,
    Snake,
    Crab,
    Boot,
    Seal,
    Slug
};
/// Content names of BodyShape.
inline constexpr std::array<std::string_view, 16> kBodyShapeNames{
    "round", "goose",   "strider", "long",  "big",  "tall", "tiny", "blob",
    "low",   "upright", "dino",    "snake", "crab", "boot", "seal", "slug"};

/// The surface of the body: plain, or one that changes the outline or the shine.
enum class Coat { Plain, Wool, Fuzzy, Slime, Metal, Ghost };
/// Content names of Coat.
inline constexpr std::array<std::string_view, 6> kCoatNames{"plain", "wool", "fuzzy", "slime", "metal", "ghost"};

/// Ears.
enum class EarKind { None, Pointed, Floppy, Round, Long, Small, Big, Side };
/// Content names of EarKind.
inline constexpr std::array<std::string_view, 8> kEarNames{"none", "pointed", "floppy", "round",
                                                           "long", "small",   "big",    "side"};

/// Horns, antlers and tusks.
enum class HornKind { None, Small, Curled, Long, Antlers, Unicorn, Nose, Tusks };
/// Content names of HornKind.
inline constexpr std::array<std::string_view, 8> kHornNames{"none",    "small",   "curled", "long",
                                                            "antlers", "unicorn", "nose",   "tusks"};

/// What the front of the face is: beak, snout, trunk...
enum class FaceKind { None, Beak, Hooked, LongBeak, Bill, Snout, Muzzle, Trunk, Jaws, Flat, Button };
/// Content names of FaceKind.
inline constexpr std::array<std::string_view, 11> kFaceNames{"none",   "beak",  "hooked", "longBeak", "bill",  "snout",
                                                             "muzzle", "trunk", "jaws",   "flat",     "button"};

/// Tails.
enum class TailKind { None, Curly, Fluffy, Long, Fan, Feather, Short, Bushy, Flat, Ringed, Tuft };
/// Content names of TailKind.
inline constexpr std::array<std::string_view, 11> kTailNames{"none",  "curly", "fluffy", "long",   "fan", "feather",
                                                             "short", "bushy", "flat",   "ringed", "tuft"};

/// Markings painted on the body.
enum class PatternKind {
    None,
    Spots,
    Stripes,
    Patches,
    Hearts,
    Rainbow,
    Mask,
    Scales,
    Speckles,
    Saddle,
    Bands,
    Quills,
    Stars
};
/// Content names of PatternKind.
inline constexpr std::array<std::string_view, 13> kPatternNames{"none",    "spots",  "stripes", "patches",  "hearts",
                                                                "rainbow", "mask",   "scales",  "speckles", "saddle",
                                                                "bands",   "quills", "stars"};

/// Eyes.
enum class EyeKind { Dot, Big, Cute, Sleepy, Angry, Pixel, Bulging, Stalks, Cyclops, Glow, Visor, Happy, Drowsy };
/// Content names of EyeKind.
inline constexpr std::array<std::string_view, 13> kEyeNames{"dot",   "big",     "cute",   "sleepy",  "angry",
                                                            "pixel", "bulging", "stalks", "cyclops", "glow",
                                                            "visor", "happy",   "drowsy"};

/// Things worn or carried, and small extra parts.
enum class Accessory {
    Comb,
    Wattle,
    Hat,
    PartyHat,
    Beanie,
    Helmet,
    Glasses,
    Sunglasses,
    Monocle,
    Crown,
    Bow,
    BowTie,
    Scarf,
    Bandana,
    Wing,
    Wings,
    Box,
    EggShell,
    Mane,
    RainbowMane,
    Antenna,
    RedNose,
    ClownNose,
    Ruff,
    Whiskers,
    Beard,
    Teeth,
    Carapace,
    Spiral,
    CoinSlot,
    StinkLines,
    Plume,
    Fruit,
    Cheeks,
    Drips,
    Glider,
    Lips,
    Bamboo,
    Spikes,
    Flower,
    Bell,
    NoseRing,
    Tentacles,
    Backpack,
    CheekPatch
};
/// Content names of Accessory.
inline constexpr std::array<std::string_view, 45> kAccessoryNames{
    "comb",     "wattle",   "hat",       "partyHat",    "beanie",    "helmet",   "glasses",    "sunglasses",
    "monocle",  "crown",    "bow",       "bowTie",      "scarf",     "bandana",  "wing",       "wings",
    "box",      "eggShell", "mane",      "rainbowMane", "antenna",   "redNose",  "clownNose",  "ruff",
    "whiskers", "beard",    "teeth",     "carapace",    "spiral",    "coinSlot", "stinkLines", "plume",
    "fruit",    "cheeks",   "drips",     "glider",      "lips",      "bamboo",   "spikes",     "flower",
    "bell",     "noseRing", "tentacles", "backpack",    "cheekPatch"};

/// Most accessories one look may wear.
inline constexpr int kMaxAccessories = 5;

/// Everything a painter needs to draw one animal.
struct AnimalLook {
    /// Silhouette family.
    BodyShape body = BodyShape::Round;
    /// Scale of the whole animal about its feet, 0.6 to 1.15.
    float size = 1.0f;
    /// Body surface.
    Coat coat = Coat::Plain;
    /// Body, legs and head unless overridden.
    engine::Color bodyColor;
    /// Belly, muzzle, inner ears and tail tips.
    engine::Color bellyColor;
    /// Beak, bill, nose, bird legs and hooves.
    engine::Color accentColor;
    /// Head and neck (defaults to the body colour).
    engine::Color headColor;
    /// Legs and arms (defaults to the body colour).
    engine::Color limbColor;
    /// Spots, stripes and other markings (defaults to a darker body colour).
    engine::Color patternColor;
    /// Cloth of hats, scarves, bows (defaults to red).
    engine::Color accessoryColor;
    /// Ears.
    EarKind ears = EarKind::None;
    /// Horns.
    HornKind horns = HornKind::None;
    /// Front of the face.
    FaceKind face = FaceKind::None;
    /// Tail.
    TailKind tail = TailKind::None;
    /// Markings.
    PatternKind pattern = PatternKind::None;
    /// Eyes.
    EyeKind eyes = EyeKind::Dot;
    /// Worn and extra parts, drawn in this order.
    std::vector<Accessory> accessories;
    /// Opacity of the whole animal, 0.3 to 1 (ghosts and slimes see through).
    float alpha = 1.0f;

    /// True when the look wears the accessory.
    bool Has(Accessory a) const {
        for (Accessory worn : accessories)
            if (worn == a) return true;
        return false;
    }
};

}  // namespace scene
