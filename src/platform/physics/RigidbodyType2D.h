#pragma once

namespace engine {

/// How a body moves: by forces (Dynamic), only by its velocity (Kinematic) or not at all (Static).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
