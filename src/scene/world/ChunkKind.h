#pragma once
// What part of the course a chunk plays.

namespace scene {

/// The role of a chunk file.
enum class ChunkKind {
    Start,         ///< The start chunk, laid once at the origin; carries the starter collectible.
    End,           ///< The end chunk laid after a tested chunk; carries the end checkpoint.
    Level,         ///< A streamable chunk, drawn at random.
    Continuation,  ///< Laid only directly behind the level chunk that names it.
};

}  // namespace scene
