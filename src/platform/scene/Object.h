#pragma once
// Base of everything the scene owns. Each object carries a life token that weak references watch,
// so a reference reads as unset the moment its object is destroyed. The token is made the first
// time a reference asks for it: most of a level's objects and components are never referred to,
// and a chunk's clone then costs no token for them.

#include <cstddef>
#include <memory>

#include "platform/scene/ObjectPool.h"

namespace engine {

/// Anything owned by a scene: game objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }
    // Objects and components come and go by the hundred with every chunk: their memory is reused
    // by size (the deleting destructor passes the size of the whole object).
    static void* operator new(size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { ObjectPool::Release(block, size); }

    /// The token weak references hold; it points at this object until it is destroyed.
    const std::shared_ptr<Object*>& LifeToken() const {
        if (!life_) life_ = std::make_shared<Object*>(expired_ ? nullptr : const_cast<Object*>(this));
        return life_;
    }

protected:
    /// Ends the object's life for references before its memory goes.
    void Expire() {
        expired_ = true;
        if (life_) *life_ = nullptr;
    }

private:
    mutable std::shared_ptr<Object*> life_;
    bool expired_ = false;
};

}  // namespace engine
