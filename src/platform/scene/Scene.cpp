#include "platform/scene/Scene.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

template <class T>
uint64_t SerialOf(const T* item) {
    return item->Serial();
}
template <class T>
uint64_t SerialOf(const std::unique_ptr<T>& item) {
    return item->Serial();
}

// The first entry at or after `from` whose serial is not below `serial`. The doomed of a round mostly
// sit together (a chunk's objects were made one after another), so look next door first and widen
// the step from there: a run of neighbours costs a comparison each, not a search of the whole list.
template <class It>
It GallopTo(It from, It end, uint64_t serial) {
    const auto below = [](const auto& e, uint64_t s) { return SerialOf(e) < s; };
    size_t step = 1;
    It low = from;
    while (true) {
        if (low == end || !below(*low, serial)) return low;
        const auto left = static_cast<size_t>(end - low);
        if (step >= left) return std::lower_bound(low + 1, end, serial, below);
        It probe = low + static_cast<std::ptrdiff_t>(step);
        if (!below(*probe, serial)) return std::lower_bound(low + 1, probe + 1, serial, below);
        low = probe + 1;
        step *= 2;
    }
}

// Removes the doomed items (in serial order) from a list in serial order, handing each removed
// entry to `removed`: a widening search from the last one found per doomed item and one move of the
// rest, with no look at the items that stay.
template <class Entry, class Item, class Removed>
void RemoveSorted(std::vector<Entry>& list, const std::vector<Item*>& doomed, Removed&& removed) {
    auto write = list.begin();
    auto read = list.begin();
    for (const Item* d : doomed) {
        const uint64_t serial = d->Serial();
        auto at = GallopTo(read, list.end(), serial);
        // Until the first removal everything stays where it is: nothing to move onto itself.
        write = write == read ? at : std::move(read, at, write);
        read = at;
        if (read != list.end() && SerialOf(*read) == serial) {
            removed(*read);
            ++read;
        }
    }
    if (write == read) return;
    write = std::move(read, list.end(), write);
    list.erase(write, list.end());
}

template <class Entry, class Item>
void RemoveSorted(std::vector<Entry>& list, const std::vector<Item*>& doomed) {
    RemoveSorted(list, doomed, [](Entry&) {});
}

// Adds components (in serial order) to a list in serial order.
void MergeSorted(std::vector<Component*>& list, const std::vector<Component*>& sorted) {
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), sorted.begin(), sorted.end());
    std::inplace_merge(list.begin(), list.begin() + middle, list.end(),
                       [](const Component* a, const Component* b) { return a->Serial() < b->Serial(); });
}

// Puts the deepest objects first, keeping the order of those at one depth, so freeing them in
// this order frees no parent before its children. Each depth is found once, not per comparison.
void DeepestFirst(std::vector<std::unique_ptr<GameObject>>& objects) {
    std::vector<int> depths(objects.size());
    int deepest = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        int d = 0;
        for (const GameObject* o = objects[i]->Parent(); o; o = o->Parent()) ++d;
        depths[i] = d;
        deepest = std::max(deepest, d);
    }
    std::vector<std::unique_ptr<GameObject>> ordered;
    ordered.reserve(objects.size());
    for (int d = deepest; d >= 0; --d)
        for (size_t i = 0; i < objects.size(); ++i)
            if (depths[i] == d) ordered.push_back(std::move(objects[i]));
    objects = std::move(ordered);
}

}  // namespace

size_t Scene::NextSingleIndex() {
    // Scenes may be made on more than one thread (tests do), so the count is shared safely.
    static std::atomic<size_t> next{0};
    return next++;
}

Scene::Scene(Services services) : services_(services) {
    if (!services_.log) services_.log = (ownLog_ = std::make_unique<DebugLog>()).get();
    if (!services_.random) services_.random = (ownRandom_ = std::make_unique<RandomSource>()).get();
    if (!services_.clock) services_.clock = (ownClock_ = std::make_unique<SystemClock>()).get();
    if (!services_.input) services_.input = (ownInput_ = std::make_unique<Input>()).get();
}

void Scene::TakeMovedObjects(std::vector<GameObject*>& out) {
    out.swap(moved_);
    moved_.clear();
    for (GameObject* o : out) o->listedMoved_ = false;
}

Scene::~Scene() {
    moved_.clear();
    for (Component* c : components_)
        if (c->awoken_) c->OnDestroy();
    // Deepest objects first, so no component outlives the parent it may reach through a Ref.
    for (GameObject* o : objectOrder_) o->Expire();
    DeepestFirst(objects_);
    components_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    pendingAwake_.clear();
    pendingStart_.clear();
    parkedStart_.clear();
    objectOrder_.clear();
    objects_.clear();
    systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent, Vec3 localPosition) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    o.serial_ = ++objectsCreated_;
    objects_.push_back(std::move(owned));
    objectOrder_.push_back(&o);
    if (parent) o.SetParent(parent, false);
    o.SetLocalPosition(localPosition);
    return o;
}

GameObject& Scene::Instantiate(const Template& recipe, Vec3 worldPosition, GameObject* parent) {
    GameObject* root = nullptr;
    BuildPart([&] {
        root = &CreateObject(recipe.name, parent);
        root->SetPosition(worldPosition);
        if (recipe.build) recipe.build(*root);
    });
    return *root;
}

void Scene::BuildPart(const std::function<void()>& part) {
    const bool wasBuilding = building_;
    building_ = true;
    part();
    building_ = wasBuilding;
    if (!building_) RunPendingAwakes();
}

void Scene::Register(Component& c) {
    c.serial_ = ++registrations_;
    components_.push_back(&c);
    if (c.hasUpdate_) updaters_.push_back(&c);
    if (c.hasFixedUpdate_) fixedUpdaters_.push_back(&c);
    pendingAwake_.push_back(&c);
    if (!building_) RunPendingAwakes();
}

bool Scene::ReadyToAwake(const Component& c) {
    // The object's own flag first: most waiting components sit on objects switched off themselves.
    return !c.awoken_ && c.owner_->active_ && !c.owner_->IsDestroying() && c.owner_->ActiveInHierarchy();
}

void Scene::Wake(Component& c) {
    c.awoken_ = true;
    ++wokenStillListed_;
    // Started in creation order; most wake as they are made, so this is nearly always an append.
    pendingStart_.insert(std::upper_bound(pendingStart_.begin(), pendingStart_.end(), &c, CreatedBefore), &c);
    c.Awake();
}

void Scene::RunPendingAwakes() {
    // Only a re-parenting can ready a component the last pass saw waiting (an activation wakes its
    // own subtree in WakeActivated); otherwise only components registered since need a look.
    const bool everything = hierarchyRevision_ != awakesSeenAtHierarchy_;
    if (!everything && awakesSeenUpTo_ == registrations_) return;
    const uint64_t newerThan = everything ? 0 : awakesSeenUpTo_;
    awakesSeenUpTo_ = registrations_;
    awakesSeenAtHierarchy_ = hierarchyRevision_;
    const size_t from = FirstWaitingAfter(newerThan);
    ++awakePasses_;
    // Awake may add components; they join the list and are handled in the same pass.
    for (size_t i = from; i < pendingAwake_.size(); ++i)
        if (Component* c = pendingAwake_[i]; ReadyToAwake(*c)) Wake(*c);
    if (--awakePasses_ == 0) CompactPendingAwakes(from);
}

void Scene::WakeActivated(GameObject& object) {
    // What an activation readies: the waiting components under the object, and any registered
    // since the last pass, woken in creation order as one pass over the whole list would.
    std::vector<Component*> waiting;
    std::vector<Component*> parked;
    CollectWaiting(object, waiting, parked);
    Unpark(parked);
    waiting.insert(waiting.end(),
                   pendingAwake_.begin() + static_cast<std::ptrdiff_t>(FirstWaitingAfter(awakesSeenUpTo_)),
                   pendingAwake_.end());
    std::sort(waiting.begin(), waiting.end(), CreatedBefore);
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    ++awakePasses_;
    for (Component* c : waiting)
        if (ReadyToAwake(*c)) Wake(*c);
    if (--awakePasses_ == 0) CompactPendingAwakes(pendingAwake_.size());
    // A re-parenting since the last pass may have readied more.
    RunPendingAwakes();
}

void Scene::CollectWaiting(const GameObject& object, std::vector<Component*>& awake, std::vector<Component*>& parked) {
    for (const auto& c : object.components_) {
        if (!c->awoken_) awake.push_back(c.get());
        if (c->parked_) parked.push_back(c.get());
    }
    for (const GameObject* child : object.children_) CollectWaiting(*child, awake, parked);
}

void Scene::Unpark(const std::vector<Component*>& sorted) {
    if (sorted.empty()) return;
    for (Component* c : sorted) c->parked_ = false;
    RemoveSorted(parkedStart_, sorted);
    MergeSorted(pendingStart_, sorted);
}

void Scene::CompactPendingAwakes(size_t from) {
    // Woken components leave the list: those of the pass's own range at once, the few woken further
    // up by activations once enough gather, so a pass costs what it looked at.
    const auto woken = [](const Component* c) { return c->awoken_; };
    const auto range =
        std::remove_if(pendingAwake_.begin() + static_cast<std::ptrdiff_t>(from), pendingAwake_.end(), woken);
    const auto removed = static_cast<size_t>(pendingAwake_.end() - range);
    pendingAwake_.erase(range, pendingAwake_.end());
    wokenStillListed_ = wokenStillListed_ > removed ? wokenStillListed_ - removed : 0;
    if (wokenStillListed_ < kWokenKeptListed) return;
    std::erase_if(pendingAwake_, woken);
    wokenStillListed_ = 0;
}

void Scene::MarkDestroying(GameObject& o) {
    if (o.destroying_) return;
    o.destroying_ = true;
    ++destructionsAsked_;
    marked_.push_back(&o);
    for (GameObject* c : o.children_) MarkDestroying(*c);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroying_) return;
    MarkDestroying(object);
    pendingDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &component) ==
        pendingComponentDestroy_.end())
        pendingComponentDestroy_.push_back(&component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps) {
            if (c->owner_->destroying_) continue;  // goes with its object below
            if (c->awoken_) c->OnDestroy();
            c->Expire();
            std::erase(components_, c);
            ++componentRemovals_;
            std::erase(updaters_, c);
            std::erase(fixedUpdaters_, c);
            std::erase(pendingAwake_, c);
            std::erase(pendingStart_, c);
            std::erase(parkedStart_, c);
            GameObject& owner = *c->owner_;
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
            ++owner.componentsRevision_;
        }
        auto roots = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // The objects marked so far die in this round, in creation order as the lists hold them.
        std::vector<GameObject*> dead = std::move(marked_);
        marked_.clear();
        if (dead.empty()) continue;
        const auto bySerial = [](const auto* a, const auto* b) { return a->serial_ < b->serial_; };
        // Both lists mostly come in order already (a tree is marked parent first, and components
        // are mostly added to an object in a row): look before sorting.
        if (!std::is_sorted(dead.begin(), dead.end(), bySerial)) std::sort(dead.begin(), dead.end(), bySerial);
        std::vector<Component*> deadComponents;
        for (GameObject* o : dead) {
            o->dyingNow_ = true;
            for (const auto& c : o->components_) deadComponents.push_back(c.get());
        }
        if (!std::is_sorted(deadComponents.begin(), deadComponents.end(), bySerial))
            std::sort(deadComponents.begin(), deadComponents.end(), bySerial);
        for (Component* c : deadComponents)
            if (c->awoken_) c->OnDestroy();
        for (GameObject* r : roots)
            if (r->parent_ && !r->parent_->destroying_) r->parent_->DetachChild(r);
        for (GameObject* o : dead) o->Expire();
        std::erase_if(moved_, [](const GameObject* o) { return o->dyingNow_; });
        RemoveSorted(components_, deadComponents);
        componentRemovals_ += deadComponents.size();
        RemoveSorted(updaters_, deadComponents);
        RemoveSorted(fixedUpdaters_, deadComponents);
        RemoveSorted(pendingAwake_, deadComponents);
        RemoveSorted(pendingStart_, deadComponents);
        RemoveSorted(parkedStart_, deadComponents);
        RemoveSorted(objectOrder_, dead);
        // Children before parents, so nothing reaches a freed ancestor.
        std::vector<std::unique_ptr<GameObject>> doomed;
        doomed.reserve(dead.size());
        RemoveSorted(objects_, dead, [&doomed](std::unique_ptr<GameObject>& p) { doomed.push_back(std::move(p)); });
        DeepestFirst(doomed);
        for (std::unique_ptr<GameObject>& o : doomed) o.reset();
    }
}

bool Scene::Findable(const Component& c, bool includeInactive) {
    if (c.owner_->destroying_) return false;
    return includeInactive || c.owner_->ActiveInHierarchy();
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (GameObject* o : objectOrder_)
        if (o->tag == tag && !o->destroying_ && o->ActiveInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objectOrder_)
        if (o->tag == tag && !o->destroying_ && o->ActiveInHierarchy()) out.push_back(o);
    return out;
}

GameObject* Scene::Find(const std::string& name) const {
    for (GameObject* o : objectOrder_)
        if (o->name == name && !o->destroying_ && o->ActiveInHierarchy()) return o;
    return nullptr;
}

template <class Fn>
void Scene::ForEachActive(const std::vector<Component*>& list, Fn&& fn) {
    // Components added during the pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->started_ && c->IsActiveAndEnabled()) fn(*c);
    }
}

void Scene::RunPendingStarts() {
    // A re-parenting may have switched on any parked component's hierarchy.
    if (hierarchyRevision_ != parkedAtHierarchy_) {
        parkedAtHierarchy_ = hierarchyRevision_;
        std::vector<Component*> all = std::move(parkedStart_);
        parkedStart_.clear();
        Unpark(all);
    }
    const uint64_t stamp = ChangeStamp();
    if (stamp == startsSettledAt_) return;
    // Components added during the pass wait for the next one, as in ForEachActive. A Start may wake
    // older components, which join the list in creation order: the walk finds its place again
    // after such a Start, so those still ahead are started in this pass.
    const uint64_t newest = registrations_;
    for (size_t i = 0; i < pendingStart_.size() && pendingStart_[i]->serial_ <= newest; ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        const size_t listed = pendingStart_.size();
        c->Start();
        if (pendingStart_.size() != listed) i = PendingStartIndex(*c);
    }
    // Nobody reports a change of the enabled flag: while a component waits for it, look every pass.
    startsSettledAt_ = ParkWaitingStarts() ? 0 : stamp;
}

bool Scene::ParkWaitingStarts() {
    std::vector<Component*> parked;
    bool waitsForEnabled = false;
    std::erase_if(pendingStart_, [&](Component* c) {
        if (c->started_) return true;
        if (!c->owner_->ActiveInHierarchy()) {
            c->parked_ = true;
            parked.push_back(c);
            return true;
        }
        waitsForEnabled = waitsForEnabled || !c->enabled;
        return false;
    });
    MergeSorted(parkedStart_, parked);
    return waitsForEnabled;
}

size_t Scene::PendingStartIndex(const Component& c) const {
    return static_cast<size_t>(std::lower_bound(pendingStart_.begin(), pendingStart_.end(), &c, CreatedBefore) -
                               pendingStart_.begin());
}

bool Scene::CreatedBefore(const Component* a, const Component* b) { return a->serial_ < b->serial_; }

size_t Scene::FirstWaitingAfter(uint64_t serial) const {
    const auto at = std::lower_bound(pendingAwake_.begin(), pendingAwake_.end(), serial,
                                     [](const Component* c, uint64_t s) { return c->serial_ <= s; });
    return static_cast<size_t>(at - pendingAwake_.begin());
}

void Scene::RunFixedPhase(int steps) {
    if (steps <= 0) return;
    RunPendingStarts();
    for (int s = 0; s < steps; ++s) {
        time_.SetInFixedStep(true);
        ForEachActive(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::kFixedDeltaTime);
        time_.SetInFixedStep(false);
        for (size_t i = 0; i < fixedStepHooks_.size(); ++i) fixedStepHooks_[i]();
        // The step has read the pointer, so a tap that already ended has now been seen.
        input().ConsumeLatch();
    }
}

void Scene::RunUpdatePhase() {
    RunPendingStarts();
    ForEachActive(updaters_, [](Component& c) { c.Update(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate(time_.DeltaTime());
}

void Scene::Tick(float unscaledDeltaSeconds) {
    const int steps = time_.BeginFrame(unscaledDeltaSeconds);
    RunPendingAwakes();
    RunFixedPhase(steps);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterFixedPhase();
    RunUpdatePhase();
    scheduler_.Tick();
    FlushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    for (size_t i = 0; i < endOfFrameHooks_.size(); ++i) endOfFrameHooks_[i]();
    input().EndFrame();
}

void Scene::SendApplicationPause(bool paused) {
    ForEachActive(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationFocus(bool focused) {
    ForEachActive(components_, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::SendApplicationQuit() {
    ForEachActive(components_, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
