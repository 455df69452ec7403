/*
 * Forwards a component's timing and logging calls to the scheduler and log of its object's scene,
 * mostly passing the component itself so that the scheduler can tell whose calls they are.
 * Everything goes through owner_, which is null until the object attaches the component, so none
 * of this may be used in a component's constructor.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Scene& Component::scene() const { return owner_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner_->ActiveInHierarchy() && !owner_->IsDestroying(); }

CoroutineId Component::StartCoroutine(Coroutine sequence) {
    return scene().scheduler().Start(*this, std::move(sequence));
}

void Component::StopCoroutine(CoroutineId id) { scene().scheduler().Stop(id); }

void Component::StopAllCoroutines() { scene().scheduler().StopAll(*this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The zero rate is all that sets this apart from InvokeRepeating.
    scene().scheduler().Invoke(*this, name, delay, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    scene().scheduler().Invoke(*this, name, delay, rate, std::move(fn));
}

bool Component::IsInvoking(const std::string& name) const { return scene().scheduler().IsInvoking(*this, name); }

void Component::CancelInvoke(const std::string& name) { scene().scheduler().CancelInvoke(*this, name); }

void Component::Log(const std::string& line) const { scene().log().Write(line); }

}  // namespace engine
