/*
 * Keeps a run as whole grid coordinates and turns them into text and back. Encode writes each
 * step's x and then y as differences from the step before, the first from 0, and Decode sums them
 * up again. Both vectors stay the same length, since x and y are added together.
 */
#include "game/daily/GhostTrack.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

// Each character carries five bits of a difference and whether more follow (a variable-length number
// in a 64-letter alphabet), so the text is safe in any store and any file.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The sixth bit, above the five that carry the value.
constexpr int kMoreBit = 32;
// A grid coordinate beyond this is no position on any course.
constexpr int kLargestCoordinate = 1 << 28;

int OnGrid(float value) {
    if (!std::isfinite(value)) return 0;
    // At 64 steps a unit, 1.51 scales to 96.64 and is kept as 97. The limits below apply before
    // the cast, because converting a float too large for int is undefined.
    const float scaled = std::round(value * GhostTrack::kStepsPerUnit);
    if (scaled > static_cast<float>(kLargestCoordinate)) return kLargestCoordinate;
    if (scaled < -static_cast<float>(kLargestCoordinate)) return -kLargestCoordinate;
    return static_cast<int>(scaled);
}

// Writes the low five bits first. For example, -3 becomes 5 and is written "F"; 20 becomes 40,
// whose low bits 8 plus the more bit give "o", then 1 gives "B".
void Put(std::string& out, int64_t difference) {
    // Zig-zag: small differences either way become small numbers.
    uint64_t value = difference < 0 ? (static_cast<uint64_t>(-difference) << 1) - 1 : static_cast<uint64_t>(difference) << 1;
    do {
        int digit = static_cast<int>(value & 31);
        value >>= 5;
        if (value) digit |= kMoreBit;
        out += kAlphabet[static_cast<size_t>(digit)];
    } while (value);
}

bool Take(const std::string& text, size_t& at, int64_t& difference) {
    uint64_t value = 0;
    // Eight characters at most, so a damaged text cannot shift past the 64-bit value.
    for (int shift = 0; shift <= 35; shift += 5) {
        if (at >= text.size()) return false;
        const size_t digit = kAlphabet.find(text[at++]);
        if (digit == std::string_view::npos) return false;
        value |= static_cast<uint64_t>(digit & 31) << shift;
        if (!(digit & kMoreBit)) {
            difference = value & 1 ? -static_cast<int64_t>((value + 1) >> 1) : static_cast<int64_t>(value >> 1);
            return true;
        }
    }
    return false;
}

}  // namespace

void GhostTrack::Add(engine::Vec2 position) {
    if (xs_.size() >= kMostSteps) return;
    xs_.push_back(OnGrid(position.x));
    ys_.push_back(OnGrid(position.y));
}

engine::Vec2 GhostTrack::At(size_t step) const {
    if (xs_.empty()) return {};
    if (step >= xs_.size()) step = xs_.size() - 1;
    return {static_cast<float>(xs_[step]) / kStepsPerUnit, static_cast<float>(ys_[step]) / kStepsPerUnit};
}

void GhostTrack::Clear() {
    xs_.clear();
    ys_.clear();
}

std::string GhostTrack::Encode() const {
    std::string out;
    int lastX = 0, lastY = 0;
    for (size_t i = 0; i < xs_.size(); ++i) {
        // Differences are taken between grid integers, so rounding errors don't build up along the
        // track.
        Put(out, static_cast<int64_t>(xs_[i]) - lastX);
        Put(out, static_cast<int64_t>(ys_[i]) - lastY);
        lastX = xs_[i];
        lastY = ys_[i];
    }
    return out;
}

bool GhostTrack::Decode(const std::string& text) {
    Clear();
    int64_t x = 0, y = 0;
    for (size_t at = 0; at < text.size();) {
        int64_t dx = 0, dy = 0;
        // A text that ends inside a number or after an x without its y is refused whole.
        if (xs_.size() >= kMostSteps || !Take(text, at, dx) || !Take(text, at, dy)) {
            Clear();
            return false;
        }
        x += dx;
        y += dy;
        // Checked at every step, before narrowing to int, so the sums stay small enough for both
        // types.
        if (std::llabs(x) > kLargestCoordinate || std::llabs(y) > kLargestCoordinate) {
            Clear();
            return false;
        }
        xs_.push_back(static_cast<int>(x));
        ys_.push_back(static_cast<int>(y));
    }
    // An empty text also arrives here and gives an empty track.
    return true;
}

}  // namespace game
