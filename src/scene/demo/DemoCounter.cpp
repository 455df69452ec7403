/*
 * Counts the coins the body touches, switching each one off so it is not counted again, and
 * rewrites the label after every change.
 */
#include "scene/demo/DemoCounter.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIText.h"

namespace scene {

void DemoCounter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Collectible") return;
    ++count;
    other.gameObject().SetActive(false);
    Refresh();
}

void DemoCounter::Refresh() {
    if (label) label->SetText("Coins: " + std::to_string(count) + "   hold to jump");
}

}  // namespace scene
