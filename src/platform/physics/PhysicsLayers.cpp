/*
 * Stores 32 layer names and a symmetric matrix of which layers collide. Bit b of row a answers for
 * the pair, and SetCollision writes both rows so either order reads the same. An empty string
 * marks a free number, which is why empty names are refused by lookup and automatic numbering.
 */
#include "platform/physics/PhysicsLayers.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    collides_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

int PhysicsLayers::FromName(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string PhysicsLayers::Name(int layer) const { return Valid(layer) ? names_[static_cast<size_t>(layer)] : ""; }

int PhysicsLayers::Define(const std::string& name) {
    if (name.empty()) return -1;
    if (const int existing = FromName(name); existing >= 0) return existing;
    // User layers first; the unnamed low numbers only when those run out.
    for (int i = kFirstUserLayer; i < kCount + kFirstUserLayer; ++i) {
        // The modulo visits 8 to 31 first and then 0 to 7: i = 35 gives layer 3, the first low
        // number without a built-in name.
        const int layer = i % kCount;
        if (names_[static_cast<size_t>(layer)].empty()) {
            names_[static_cast<size_t>(layer)] = name;
            return layer;
        }
    }
    return -1;
}

bool PhysicsLayers::Define(const std::string& name, int layer) {
    if (!Valid(layer)) return false;
    // Duplicates are not checked here; FromName then returns the lowest number with the name.
    names_[static_cast<size_t>(layer)] = name;
    return true;
}

int PhysicsLayers::Mask(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (int layer : layers)
        if (Valid(layer)) mask |= 1u << layer;
    // Layer 31 sets the sign bit, so a mask can be negative.
    return static_cast<int>(mask);
}

bool PhysicsLayers::Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return true;
    return (collides_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    auto set = [collide](uint32_t& row, int bit) { row = collide ? (row | (1u << bit)) : (row & ~(1u << bit)); };
    set(collides_[static_cast<size_t>(a)], b);
    set(collides_[static_cast<size_t>(b)], a);
}

}  // namespace engine
