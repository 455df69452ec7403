/*
 * Assembles a playable test course in code: ground, coins, a body with a camera, and a panel. The
 * ground layer's number ties the parts together, since the tiles are put on that layer and the
 * jumper's ray looks for it. The panel is built last because it needs the body's counter and
 * jumper. Restarting goes through a named operation, and the dump section finds the body by name
 * whenever it is asked.
 */
#include "scene/demo/DemoSceneBuilder.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"
#include "platform/tilemap/TilemapRenderer.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIText.h"
#include "scene/demo/DemoCounter.h"
#include "scene/demo/DemoJumper.h"
#include "sim/StateDump.h"

namespace scene {

namespace {

constexpr float kCell = 0.16f;
// 200 columns of 0.16 make 32 units, a little more than the jumper's default course length of 30,
// so the body restarts before the ground ends.
constexpr int kGroundTiles = 200;
constexpr engine::TileId kGrass = 1;
constexpr engine::TileId kSoil = 2;

void BuildGround(engine::Scene& scene, int groundLayer) {
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.layer = groundLayer;
    auto& map = ground.AddComponent<engine::Tilemap>();
    map.SetCellSize({kCell, kCell});
    // Starting at -10 puts 1.6 units of ground behind the origin. Past column 20, the first three
    // columns of every 37 stay empty: 37 to 39, then 74 to 76, and so on. Such a gap is 0.48 units
    // wide, about 0.3 seconds at the default run speed of 1.6.
    for (int x = -10; x < kGroundTiles; ++x) {
        // A few gaps to jump over.
        if (x > 20 && x % 37 < 3) continue;
        map.SetTile({x, 1}, kGrass);
        map.SetTile({x, 0}, kSoil);
    }
    ground.AddComponent<engine::TilemapCollider2D>();
    auto& look = ground.AddComponent<engine::TilemapRenderer>();
    look.SetTileColor(kGrass, engine::Color::FromHex(0x5BBF4A));
    look.SetTileColor(kSoil, engine::Color::FromHex(0x8A5A32));
}

void BuildCoins(engine::Scene& scene) {
    // Coins stand 2.2 units apart, from x = 2.0 to x = 26.2, all within the default course length.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& coin = scene.CreateObject("Coin" + std::to_string(i), nullptr,
                                                      {2.0f + 2.2f * static_cast<float>(i), 0.75f, 0.0f});
        coin.tag = "Collectible";
        // As a trigger the coin does not block the body; entering it is what the counter reacts
        // to.
        coin.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.12f, 0.12f}).SetTrigger(true);
        auto& sprite = coin.AddComponent<engine::SpriteRenderer>();
        sprite.size = engine::Vec2{0.12f, 0.12f};
        sprite.color = engine::Color::FromHex(0xF2C230);
    }
}

engine::GameObject& BuildBody(engine::Scene& scene, int groundLayer) {
    engine::GameObject& body = scene.CreateObject("DemoBody", nullptr, {0.5f, 0.6f, 0.0f});
    auto& rb = body.AddComponent<engine::Rigidbody2D>();
    // Without this the box could tip over at a tile edge, and the ground ray, which uses half the
    // height of its bounds, would change length.
    rb.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.24f, 0.3f});
    auto& sprite = body.AddComponent<engine::SpriteRenderer>();
    sprite.size = engine::Vec2{0.24f, 0.3f};
    sprite.color = engine::Color::FromHex(0xF5F0E6);
    sprite.sortingOrder = 10;
    auto& sound = body.AddComponent<engine::AudioSource>();
    sound.clip = engine::ClipSynth::MakeClip(
        "Jump Sound", engine::ClipSynth::Shape(engine::ClipSynth::Sweep(engine::Waveform::Square, 320.0f, 760.0f, 0.12f, 0.3f),
                                               engine::Envelope{}));
    auto& jumper = body.AddComponent<DemoJumper>();
    // The mask holds one bit per layer, not the layer's number: layer 3 would give 8.
    jumper.groundMask = 1 << groundLayer;
    body.AddComponent<DemoCounter>();
    // The camera rides along with the body, a little ahead of it.
    engine::GameObject& camera = scene.CreateObject("Camera", &body, {0.8f, 0.3f, 0.0f});
    // As a child of the body, the camera needs no code to follow it.
    camera.AddComponent<engine::Camera>().background = engine::Color::FromHex(0x8FD3F4);
    return body;
}

void BuildPanel(engine::Scene& scene, DemoCounter& counter, DemoJumper& jumper) {
    engine::GameObject& canvas = engine::UIFactory::MakeCanvas(scene, "DemoCanvas");
    engine::GameObject& panel = engine::UIFactory::MakePanel(
        canvas, "demoPanel", engine::UILayout::At({0.5f, 0.0f}, {760.0f, 90.0f}, {0.0f, 20.0f}, {0.5f, 0.0f}),
        engine::Color{0.1f, 0.12f, 0.2f, 0.75f});
    engine::GameObject& text = engine::UIFactory::MakeText(panel, "demoText",
                                                           engine::UILayout::At({0.0f, 0.5f}, {520.0f, 60.0f}, {20.0f, 0.0f}, {0.0f, 0.5f}),
                                                           "", 30.0f, engine::Color{1, 1, 1, 1}, engine::TextAlign::Left);
    counter.label = text.GetComponent<engine::UIText>();
    // The text was made empty, so the label has to be set before this call for the zero count to
    // show.
    counter.Refresh();
    // The operation stays registered with the scene, so it holds a reference it can test instead
    // of a bare pointer to the jumper.
    engine::Ref<DemoJumper> jumperRef(jumper);
    // The button calls the operation by name, so a click and any other caller take the same path.
    engine::UIFactory::MakeButton(panel, "demoRestartButton",
                                  engine::UILayout::At({1.0f, 0.5f}, {180.0f, 60.0f}, {-20.0f, 0.0f}, {1.0f, 0.5f}),
                                  "Restart", [&scene] { scene.operations().Call("Demo.Restart"); });
    scene.operations().Register("Demo.Restart", [jumperRef](const std::string&) {
        if (jumperRef) jumperRef->Restart();
    });
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
    auto& physics = scene.System<engine::PhysicsWorld>();
    // The layer has to exist before the ground and the body are built, as both take its number.
    const int groundLayer = physics.DefineLayer("Ground");
    BuildGround(scene, groundLayer);
    BuildCoins(scene);
    engine::GameObject& body = BuildBody(scene, groundLayer);
    BuildPanel(scene, *body.GetComponent<DemoCounter>(), *body.GetComponent<DemoJumper>());
    // The jumper looks up its body in Awake, and until then a restart does nothing; running the
    // awakes here makes the scene ready on return.
    scene.RunPendingAwakes();
}

void AddDemoDumpSection(engine::Scene& scene, sim::StateDump& dump) {
    // The values are read when the section runs, not now. The scene is captured by reference and
    // must outlive the dump's use of this section.
    dump.AddSection("demo", [&scene] {
        nlohmann::json out = nlohmann::json::object();
        engine::GameObject* body = scene.Find("DemoBody");
        // A scene without the demo body gives an empty object, so the section can be added to any
        // scene.
        if (!body) return out;
        const auto* jumper = body->GetComponent<DemoJumper>();
        const auto* counter = body->GetComponent<DemoCounter>();
        out["x"] = body->Position().x;
        out["y"] = body->Position().y;
        out["jumps"] = jumper ? jumper->jumps : 0;
        out["grounded"] = jumper && jumper->grounded;
        out["coins"] = counter ? counter->count : 0;
        return out;
    });
}

}  // namespace scene
