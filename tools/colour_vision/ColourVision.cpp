/*
 * Turns one 8-bit sRGB colour into what a given deficiency leaves of it. Simulate undoes the sRGB
 * curve, multiplies by the deficiency's matrix and puts the curve back, because the matrices hold
 * for linear light. No state is kept, so each pixel can be converted on its own.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
// Each row of the three matrices sums to about 1, so greys and white stay as they are: here
// 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& MatrixOf(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::Protanopia: return kProtanopia;
        case Deficiency::Tritanopia: return kTritanopia;
        case Deficiency::Deuteranopia: break;
    }
    return kDeuteranopia;
}

float ToLinear(uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The clamp comes before the encoding because the matrices reach past the range: pure green under
// protanopia gives red 1.052583, which would encode to 261 and wrap to 5 in a byte instead of
// stopping at 255.
uint8_t ToSrgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float encoded = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(encoded * 255.0f));
}

}  // namespace

const char* DeficiencyName(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::Protanopia: return "protanopia";
        case Deficiency::Tritanopia: return "tritanopia";
        case Deficiency::Deuteranopia: break;
    }
    return "deuteranopia";
}

std::array<uint8_t, 3> Simulate(Deficiency deficiency, std::array<uint8_t, 3> srgb) {
    const std::array<float, 3> linear{ToLinear(srgb[0]), ToLinear(srgb[1]), ToLinear(srgb[2])};
    const Matrix& m = MatrixOf(deficiency);
    std::array<uint8_t, 3> out{};
    for (size_t row = 0; row < 3; ++row)
        out[row] = ToSrgb(m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2]);
    return out;
}

}  // namespace tools
