/*
 * Packs float colours into 32 bits and unpacks hex colours into floats.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace engine {

namespace {
// Clamping keeps a value above 1 from spilling into the neighbouring channel; adding 0.5 rounds to
// nearest, so 0.5 becomes 128.
uint32_t ToByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

uint32_t Color::ToRgba8() const { return (ToByte(r) << 24) | (ToByte(g) << 16) | (ToByte(b) << 8) | ToByte(a); }

Color Color::FromHex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace engine
