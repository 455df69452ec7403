#pragma once
// A weak reference to a scene object or component (or an interface a component implements): it
// reads as unset once the object is destroyed.
// Every reference a component keeps to another object is a Ref, never a raw pointer that can dangle.

#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"

namespace engine {

/// Weak reference to an Object-derived T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /// Points the reference at a new target (or at nothing).
    void Reset(T* target = nullptr) {
        if (const Object* object = target ? AsObject(target) : nullptr) {
            token_ = object->LifeToken();
            ptr_ = target;
        } else {
            token_.reset();
            ptr_ = nullptr;
        }
    }
    /// The target, or nullptr when unset or destroyed.
    T* Get() const { return (token_ && *token_) ? ptr_ : nullptr; }
    /// True while the target is alive.
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    // T is an Object, or an interface an Object implements (a class with a virtual member), whose
    // object is found by a cross-cast.
    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target);
        else
            return dynamic_cast<const Object*>(target);
    }

    std::shared_ptr<Object*> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
