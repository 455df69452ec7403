#pragma once
// A node of the scene: name, tag, layer, active flag, a position under an optional parent,
// children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/CountedField.h"
#include "platform/scene/Object.h"

namespace engine {

class Scene;

/// One object of the scene tree.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    /// The object's name (child look-ups and the simulator's click use it).
    std::string name;
    /// The tag ("Untagged" by default) that FindWithTag and contact events report.
    std::string tag = "Untagged";
    /// The layer number (0 = Default) that ray casts and collisions filter by (counted, as `enabled`).
    CountedField<int> layer = 0;

    /// The owning scene.
    Scene& GetScene() const { return *scene_; }
    /// The object's own active flag.
    bool ActiveSelf() const { return active_; }
    /// True when this object and every ancestor are active.
    bool ActiveInHierarchy() const;
    /// Sets the object's own active flag; activating runs pending Awake calls.
    void SetActive(bool active);
    /// True once Destroy has been asked for (the object goes at the end of the frame).
    bool IsDestroying() const { return destroying_; }
    /// The object's place in the scene's creation order.
    uint64_t Serial() const { return serial_; }

    /// Position relative to the parent.
    Vec3 LocalPosition() const { return local_; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vec3 p);
    /// Position in the world.
    Vec3 Position() const;
    /// Moves the object to a world position.
    void SetPosition(Vec3 world);
    /// How far from its position the object is drawn this frame (the physics sets it for bodies it
    /// interpolates); children are drawn shifted with it. Game logic never reads it.
    Vec2 RenderOffset() const { return renderOffset_; }
    /// Sets the object's own drawing offset in world units.
    void SetRenderOffset(Vec2 offset) { renderOffset_ = offset; }
    /// Where the object is drawn: its world position plus its own and every ancestor's render offset.
    Vec3 RenderPosition() const;
    /// Rotation about z in degrees (own, not inherited; bodies with free rotation write it; counted).
    CountedField<float> rotation = 0.0f;
    /// Drawing scale (x = -1 mirrors); not inherited by positions.
    Vec2 localScale{1.0f, 1.0f};

    /// The parent, or nullptr at the root.
    GameObject* Parent() const { return parent_; }
    /// Moves the object under a new parent (nullptr = root), keeping its world position by default.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    /// The direct children in order.
    const std::vector<GameObject*>& Children() const { return children_; }
    /// Moves the object to the first place among its parent's children (grids and lists show it first).
    void SetAsFirstSibling();
    /// A direct child by name, or a path "a/b/c" of names; nullptr when missing.
    GameObject* FindChild(std::string_view nameOrPath) const;
    /// The first descendant (depth first) with that name; nullptr when missing.
    GameObject* FindDescendant(std::string_view childName) const;
    /// True when this object is the other or lies below it.
    bool IsDescendantOf(const GameObject& other) const;

    /// Adds a component; its Awake runs when the scene next runs pending Awakes (at once outside a build).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // &T::Update names Component's own when no class on the way down overrides it.
        c->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        c->hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// The first component of type T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// The first T on this object or its nearest ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The first T on this object or a descendant (depth first); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Moves whenever a component joins or leaves, so what is found among them can be kept (from 1).
    uint64_t ComponentsRevision() const { return componentsRevision_; }

private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    static constexpr size_t kComponentsReserved = 4;
    void DetachChild(GameObject* child);
    // Forgets the remembered ActiveInHierarchy of this object and everything under it.
    void ForgetActiveInHierarchy() const;

    Scene* scene_;
    // The object's place in creation order (the scene's object lists are in this order).
    uint64_t serial_ = 0;
    uint64_t componentsRevision_ = 1;
    // ActiveInHierarchy remembered while the scene's hierarchy revision stays the same (0: not known).
    mutable uint64_t activeCheckedAt_ = 0;
    mutable bool activeInHierarchy_ = true;
    bool active_ = true;
    bool destroying_ = false;
    // Set while the scene frees the object in the current round of destruction.
    bool dyingNow_ = false;
    Vec3 local_;
    // Whether the scene lists the object among those moved (see Scene::TakeMovedObjects).
    bool listedMoved_ = false;
    Vec2 renderOffset_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
