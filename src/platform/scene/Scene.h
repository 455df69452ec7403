#pragma once
// The scene owns every game object, runs the frame loop and holds the per-scene systems and the
// injected services.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Input.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Services.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace engine {

/// The world of one game session.
class Scene {
public:
    explicit Scene(Services services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Creates an empty object (at the root, or under a parent at a local position).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, Vec3 localPosition = {});
    /// Clones a template at a world position (no rotation) under an optional parent; Awake runs
    /// for the whole new tree before this returns.
    GameObject& Instantiate(const Template& recipe, Vec3 worldPosition, GameObject* parent = nullptr);
    /// Runs one piece of building: components it adds wake together when it is done, as those of a
    /// clone do when Instantiate returns.
    void BuildPart(const std::function<void()>& part);
    /// Asks for an object (and its children) to be destroyed at the end of the frame.
    void Destroy(GameObject& object);
    /// Asks for one component to be removed at the end of the frame.
    void Destroy(Component& component);
    /// Destroys everything that was asked for now (the frame loop calls it).
    void FlushDestroyed();

    /// The first T on an active object (or on any object when asked), in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c))
                if (Findable(*c, includeInactive)) return t;
        return nullptr;
    }
    /// The scene's one T (the first in creation order, on any object), looked up once and then
    /// remembered until it is destroyed: the one way to reach a scene singleton, so a lookup on
    /// every jump or frame costs an index into a list, not a walk over every component. T may also be an
    /// interface a component implements (a class with a virtual member), found on that component.
    template <class T>
    T* Single() const {
        SingleSlot& slot = SlotFor(SingleIndex<T>());
        if (Component* cached = slot.component.Get(); cached && !cached->gameObject().IsDestroying())
            return static_cast<T*>(slot.found);
        T* found = FindObjectOfType<T>(true);
        slot.component.Reset(dynamic_cast<Component*>(found));
        slot.found = found;
        return found;
    }
    /// Every T on active objects (or all objects when asked), in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c))
                if (Findable(*c, includeInactive)) out.push_back(t);
        return out;
    }
    /// Moves whenever a component joins or leaves the scene: a list of components found by type
    /// holds until it does (each one's flags and activity still change without it).
    uint64_t ComponentSetRevision() const { return registrations_ + componentRemovals_; }
    /// The first active object with the tag, or nullptr.
    GameObject* FindWithTag(const std::string& tag) const;
    /// Every active object with the tag.
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    /// The first active object with the name (anywhere in the tree), or nullptr.
    GameObject* Find(const std::string& name) const;
    /// Every live object in creation order.
    const std::vector<GameObject*>& Objects() const { return objectOrder_; }
    /// How many objects are alive.
    size_t LiveObjectCount() const { return objectOrder_.size(); }
    /// A count that moves whenever an object is activated, deactivated or re-parented, so what is
    /// worked out from the object tree can be kept until it moves.
    uint64_t HierarchyRevision() const { return hierarchyRevision_; }
    /// Increases whenever any object moves or changes parent, so a world position worked out
    /// before holds while it stays the same.
    uint64_t TransformRevision() const { return transformRevision_; }
    /// Counts a change of an object's rotation, a plain field (the physics world writes it).
    void NoteTransformChanged() { ++transformRevision_; }
    /// From now on the scene lists each object that moves or changes parent (the physics world
    /// asks, so that a query syncs only what is under the objects that moved).
    void KeepMovedObjects() { keepMoved_ = true; }
    /// The objects moved or re-parented since the last call, each once (their children moved with
    /// them); the list starts again empty.
    void TakeMovedObjects(std::vector<GameObject*>& out);
    /// Increases with every activation or deactivation.
    uint64_t Activations() const { return activations_; }
    /// Increases with every object marked for destruction.
    uint64_t DestructionsAsked() const { return destructionsAsked_; }

    /// The per-scene system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        return ref;
    }
    /// The system of type T if it exists, else nullptr.
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Runs one frame of the given unscaled length: physics steps, Update, sequences, destruction,
    /// end-of-frame hooks (the renderer draws afterwards).
    void Tick(float unscaledDeltaSeconds);
    /// Runs Awake for components added since the last call (inactive ones wait for activation).
    void RunPendingAwakes();
    /// Runs Awake for what an activation of this object readied (GameObject::SetActive calls it).
    void WakeActivated(GameObject& object);
    /// Sends the pause hook to every active component.
    void SendApplicationPause(bool paused);
    /// Sends the focus hook to every active component.
    void SendApplicationFocus(bool focused);
    /// Sends the quit hook to every active component.
    void SendApplicationQuit();
    /// Adds a hook run at the end of every frame (the preferences flush, say).
    void AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
    /// Adds a hook run after every physics step (a state hash, say).
    void AddFixedStepHook(std::function<void()> hook) { fixedStepHooks_.push_back(std::move(hook)); }

    /// Frame and physics time.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    /// Sequences and delayed calls.
    Scheduler& scheduler() { return scheduler_; }
    /// The injected services (the core four are always set).
    const Services& services() const { return services_; }
    /// The debug log.
    DebugLog& log() const { return *services_.log; }
    /// The random source.
    RandomSource& random() const { return *services_.random; }
    /// The wall clock.
    Clock& clock() const { return *services_.clock; }
    /// Input state.
    Input& input() const { return *services_.input; }
    /// Named control operations.
    OperationRegistry& operations() { return operations_; }
    /// Templates by name.
    TemplateLibrary& templates() { return templates_; }

    /// Asks the app to quit after this frame (the app's quit path reads it).
    void RequestQuit() { quitRequested_ = true; }
    /// True once quitting was asked for.
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    static bool Findable(const Component& c, bool includeInactive);
    void Register(Component& c);
    void MarkDestroying(GameObject& o);
    void RunPendingStarts();
    // After a start pass: drops the started components from pendingStart_ and parks those whose
    // object is off in the hierarchy; true when one left waits only for its enabled flag.
    bool ParkWaitingStarts();
    // Hands parked components back to pendingStart_, in creation order (`sorted` is).
    void Unpark(const std::vector<Component*>& sorted);
    // Where a component stands in pendingStart_ (which is in creation order).
    size_t PendingStartIndex(const Component& c) const;
    // Creation order of components, as pendingAwake_ and pendingStart_ keep them.
    static bool CreatedBefore(const Component* a, const Component* b);
    // The index in pendingAwake_ of the first component registered after the given serial.
    size_t FirstWaitingAfter(uint64_t serial) const;
    // Whether a component waits for Awake and its object is now active in the scene.
    static bool ReadyToAwake(const Component& c);
    // Marks a component awoken, queues it to start and runs its Awake.
    void Wake(Component& c);
    // Adds the components under an object (itself included) still waiting for Awake, and those
    // parked waiting for Start.
    static void CollectWaiting(const GameObject& object, std::vector<Component*>& awake,
                               std::vector<Component*>& parked);
    // Drops woken components from pendingAwake_ from an index on (and everywhere once enough gather).
    void CompactPendingAwakes(size_t from);
    void RunFixedPhase(int steps);
    void RunUpdatePhase();
    void DestroyNow(GameObject& o);
    template <class Fn>
    static void ForEachActive(const std::vector<Component*>& list, Fn&& fn);

    // Owned services first so they outlive everything below.
    std::unique_ptr<DebugLog> ownLog_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<Input> ownInput_;
    Services services_;
    Time time_;
    Scheduler scheduler_{time_};
    OperationRegistry operations_;
    TemplateLibrary templates_;
    // Systems are declared before objects so components can still reach them while being destroyed.
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> objectOrder_;
    std::vector<Component*> components_;
    // The components whose class has its own Update / FixedUpdate, in creation order.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    // A scene singleton found by Single<T>(): its component, which says when it is gone, and the
    // T it was found as (the same object seen through an interface it implements).
    struct SingleSlot {
        Ref<Component> component;
        void* found = nullptr;
    };
    // Scene singletons found by Single<T>(), by the type's index (SingleIndex). A type_index key
    // hashed the type's name on every call, and Single runs dozens of times a frame.
    mutable std::vector<SingleSlot> singles_;
    // A small number of its own for each type Single is asked for, the same in every scene (a
    // type counted twice, as from two libraries, only gets two slots).
    template <class T>
    static size_t SingleIndex() {
        static const size_t index = NextSingleIndex();
        return index;
    }
    static size_t NextSingleIndex();
    SingleSlot& SlotFor(size_t index) const {
        if (index >= singles_.size()) singles_.resize(index + 1);
        return singles_[index];
    }
    // Components not awoken yet, in creation order.
    std::vector<Component*> pendingAwake_;
    // Components awoken and not started yet, in creation order, so the start pass walks only those.
    std::vector<Component*> pendingStart_;
    // Components awoken and not started whose object was off in the hierarchy at the last start
    // pass, in creation order. Hidden screens and switched-off looks keep over a thousand here;
    // only an activation in their subtree or a re-parenting can ready them, so the start pass,
    // which runs whenever anything wakes, does not walk them.
    std::vector<Component*> parkedStart_;
    // The hierarchy revision the parked list was made at: a re-parenting hands it all back.
    uint64_t parkedAtHierarchy_ = 0;
    // Bumped by every re-parenting of an object already in the tree: objects remember
    // ActiveInHierarchy until it moves (an activation forgets only the answers of its own subtree).
    uint64_t hierarchyRevision_ = 1;
    // Bumped by every move of an object (see TransformRevision).
    uint64_t transformRevision_ = 1;
    // The objects moved since the last TakeMovedObjects, when asked to keep them.
    bool keepMoved_ = false;
    std::vector<GameObject*> moved_;
    void NoteMoved(GameObject& o) {
        if (!keepMoved_ || o.listedMoved_) return;
        o.listedMoved_ = true;
        moved_.push_back(&o);
    }
    // Bumped by every activation and deactivation, so the awake and start passes look again.
    uint64_t activations_ = 0;
    // Bumped by every object marked for destruction.
    uint64_t destructionsAsked_ = 0;
    // Components registered so far. A pending component can only become ready to awake or start
    // after one of these counts moves (or, to start, when a component waits only for its enabled
    // flag), so the passes are skipped while both stay where the last full pass saw them.
    uint64_t registrations_ = 0;
    // Components removed so far (alone or with their object).
    uint64_t componentRemovals_ = 0;
    // The awake pass looks only at components registered after awakesSeenUpTo_, unless the tree
    // was re-parented since awakesSeenAtHierarchy_.
    uint64_t awakesSeenUpTo_ = 0;
    uint64_t awakesSeenAtHierarchy_ = 0;
    // Awake passes running (an Awake can start one inside another); the list is compacted by the outermost.
    int awakePasses_ = 0;
    // Woken components not yet removed from pendingAwake_, and how many may gather before a whole sweep.
    size_t wokenStillListed_ = 0;
    static constexpr size_t kWokenKeptListed = 64;
    uint64_t startsSettledAt_ = 0;
    uint64_t ChangeStamp() const { return hierarchyRevision_ + activations_ + registrations_; }
    std::vector<GameObject*> pendingDestroy_;
    // Every object marked for destruction and not freed yet, so a round of destruction costs what
    // dies, not a walk over every object and component of the scene.
    std::vector<GameObject*> marked_;
    uint64_t objectsCreated_ = 0;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<std::function<void()>> endOfFrameHooks_;
    std::vector<std::function<void()>> fixedStepHooks_;
    bool quitRequested_ = false;
    bool building_ = false;
};

}  // namespace engine
