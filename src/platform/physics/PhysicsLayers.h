#pragma once
// Named layers 0..31 and the matrix of which layers collide. The built-in names match the usual
// engine defaults ("Default" = 0, "Ignore Raycast" = 2); game layers are defined from 8 upwards.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

/// Layer names and the layer collision matrix.
class PhysicsLayers {
public:
    /// How many layers there are.
    static constexpr int kCount = 32;
    /// The first layer number DefineLayer hands out.
    static constexpr int kFirstUserLayer = 8;

    PhysicsLayers();

    /// The layer with that name, or -1.
    int FromName(const std::string& name) const;
    /// The name of a layer, or "" when it has none.
    std::string Name(int layer) const;
    /// The layer with that name, defining it on the first free number when new; -1 when all are taken.
    int Define(const std::string& name);
    /// Names a specific layer number (replacing its old name); false when out of range.
    bool Define(const std::string& name, int layer);
    /// A bit mask of the given layers (out-of-range numbers are skipped).
    static int Mask(std::initializer_list<int> layers);

    /// Whether colliders on the two layers touch (true unless switched off).
    bool Collides(int a, int b) const;
    /// Switches collision between two layers on or off (both directions).
    void SetCollision(int a, int b, bool collide);

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> collides_;
};

}  // namespace engine
