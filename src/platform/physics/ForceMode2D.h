#pragma once

namespace engine {

/// How AddForce treats its vector: a force over the coming step, or an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
