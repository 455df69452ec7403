#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() {
    Expire();
    // Components go first, newest first, while the object itself is still whole.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
    // Asked for every component on every frame: walk the parents only after an activation above
    // this object or a re-parenting somewhere in the scene.
    const uint64_t revision = scene_->hierarchyRevision_;
    if (activeCheckedAt_ == revision) return activeInHierarchy_;
    bool active = true;
    for (const GameObject* o = this; o && active; o = o->parent_) active = o->active_;
    activeInHierarchy_ = active;
    activeCheckedAt_ = revision;
    return active;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Only this subtree's answers change. Pickups switch their looks on as they start, and a chunk
    // built a part a frame starts a few each frame: none of that makes the rest of the scene walk
    // its parents again.
    ForgetActiveInHierarchy();
    ++scene_->activations_;
    if (active) scene_->WakeActivated(*this);
}

void GameObject::ForgetActiveInHierarchy() const {
    activeCheckedAt_ = 0;
    for (const GameObject* child : children_) child->ForgetActiveInHierarchy();
}

Vec3 GameObject::Position() const {
    Vec3 p = local_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = p + o->local_;
    return p;
}

Vec3 GameObject::RenderPosition() const {
    Vec3 p = local_;
    Vec2 offset = renderOffset_;
    for (const GameObject* o = parent_; o; o = o->parent_) {
        p = p + o->local_;
        offset = offset + o->renderOffset_;
    }
    return {p.x + offset.x, p.y + offset.y, p.z};
}

void GameObject::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? world - parent_->Position() : world); }

void GameObject::SetLocalPosition(Vec3 p) {
    // Written even when equal, so the stored bits are always the ones asked for.
    if (!(p == local_)) {
        ++scene_->transformRevision_;
        scene_->NoteMoved(*this);
    }
    local_ = p;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // Refuse a cycle: an object cannot go under its own descendant.
    if (parent && parent->IsDescendantOf(*this)) return;
    const Vec3 world = Position();
    // A fresh object joining its first parent changes what nobody else remembers: only its own
    // answer is asked again. Anything else moves the whole scene's revision, so a chunk going up
    // a part a frame does not make every object walk its parents again each frame.
    const bool fresh = !parent_ && children_.empty() && components_.empty();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    ++scene_->transformRevision_;
    scene_->NoteMoved(*this);
    if (fresh)
        activeCheckedAt_ = 0;
    else
        ++scene_->hierarchyRevision_;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) SetPosition(world);
}

void GameObject::SetAsFirstSibling() {
    if (!parent_) return;
    std::vector<GameObject*>& siblings = parent_->children_;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(siblings.begin(), at, at + 1);
}

void GameObject::DetachChild(GameObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* c : at->children_)
            if (c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (GameObject* c : children_) {
        if (c->name == childName) return c;
        if (GameObject* d = c->FindDescendant(childName)) return d;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    // Most objects carry a few components: one allocation for them, not one per doubling.
    if (components_.empty()) components_.reserve(kComponentsReserved);
    components_.push_back(std::move(component));
    ++componentsRevision_;
    scene_->Register(c);
}

}  // namespace engine
