#pragma once
// How a picture looks to a player with one of the common colour-vision deficiencies: the full
// (severity 1) simulation matrices of Machado, Oliveira and Fernandes (2009), applied in linear RGB.

#include <array>
#include <cstdint>

namespace tools {

/// The deficiencies simulated.
enum class Deficiency { Deuteranopia, Protanopia, Tritanopia };

/// Every deficiency, in the order the tool writes them.
inline constexpr std::array<Deficiency, 3> kDeficiencies{Deficiency::Deuteranopia, Deficiency::Protanopia,
                                                         Deficiency::Tritanopia};

/// "deuteranopia", "protanopia", "tritanopia": the name a written file ends in.
const char* DeficiencyName(Deficiency deficiency);

/// One sRGB colour (8 bits a channel) as the deficiency sees it, also in sRGB.
std::array<uint8_t, 3> Simulate(Deficiency deficiency, std::array<uint8_t, 3> srgb);

}  // namespace tools
