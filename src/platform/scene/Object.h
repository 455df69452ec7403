#pragma once
// Base of everything the scene owns. Each object carries a life token that weak references watch,
// so a reference reads as unset the moment its object is destroyed.

#include <memory>

namespace engine {

/// Anything owned by a scene: game objects and components.
class Object {
public:
    Object() : life_(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life_ = nullptr; }

    /// The token weak references hold; it points at this object until it is destroyed.
    const std::shared_ptr<Object*>& LifeToken() const { return life_; }

protected:
    /// Ends the object's life for references before its memory goes.
    void Expire() { *life_ = nullptr; }

private:
    std::shared_ptr<Object*> life_;
};

}  // namespace engine
