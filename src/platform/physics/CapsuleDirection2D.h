#pragma once

namespace engine {

/// The long axis of a capsule.
enum class CapsuleDirection2D { Vertical, Horizontal };

}  // namespace engine
