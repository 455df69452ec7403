#pragma once
// The hub for code that holds it without needing the whole of it (the scene builder and its wiring,
// the interface binder, the chunk checker's tries): adding one to a scene, its faces and its named
// operations. These are defined with the hub, so only the files that carry out the run's lifecycle
// include game/run/GameManager.h.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class DeveloperMode;
class GameManager;
class ResourceLedger;
class RunState;
class RunnerSelection;
class StoredProgress;

/// The faces of one hub; every one is null for no hub.
struct HubFaces {
    HubFaces() = default;
    /// The faces of `hub`, or none; implicit, so whoever holds the hub can hand it where its faces go.
    HubFaces(GameManager* hub);  // NOLINT(google-explicit-constructor)

    RunState* runState = nullptr;
    ResourceLedger* ledger = nullptr;
    StoredProgress* progress = nullptr;
    RunnerSelection* selection = nullptr;
    DeveloperMode* developerMode = nullptr;
};

/// Adds the hub to an object (the scene's "GameManager", or a hand-wired scene's managers).
GameManager& AddHub(engine::GameObject& object);

/// Registers the hub's "GameManager." operations of a run (GameStart, GameOver, PlayAgain, ...);
/// each finds the hub in the scene when called.
void RegisterHubOperations(engine::Scene& scene);

}  // namespace game
