#pragma once
// The scenery behind the course and the camera's zoom: three parallax layers on a background object
// that travels with the camera, and the zoom animation the R and T keys drive.

namespace engine {
class GameObject;
}  // namespace engine

namespace scene {

/// Builds the background under the camera and the camera's zoom; returns the background object.
engine::GameObject& BuildBackdrop(engine::GameObject& camera, engine::GameObject& playerParent);

}  // namespace scene
