#pragma once
// The chaser's catch zone: the run ends when it touches the runner.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

/// Ends the run when the chaser catches the runner. The runner dies at the moment of the catch;
/// the chaser leaves the game at once too (untagged, no longer the hub's chaser, so a continue
/// re-creates one), and only its look stays a moment longer for its grab (ChaserGrab).
class PlayerCaught : public engine::Component {
public:
    /// Kills a living runner that enters the zone and destroys the chaser.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Takes the chaser out of the game at once and removes it, after its grab when it has one.
    void RemoveChaser(const engine::GameObject& runner);
};

}  // namespace game
