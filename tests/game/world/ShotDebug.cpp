/*
 * Renders a streamed course headless and saves the pictures for a person to look at. The streamer
 * gets four real chunks, the world runs for half a second, and then one camera is moved along x
 * for seven close views and a last wide one. Nothing is asserted, so the pictures are the only
 * result.
 */
#include <gtest/gtest.h>
#include "WorldFixture.h"
#include "platform/core/DrawList.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/WorldPass.h"
namespace world_test {
TEST(Shot, Chunks) {
    WorldFixture f(3, true, 2);
    f.AddStreamer({RealChunk("farmyard"), RealChunk("castle-red"), RealChunk("pond"), RealChunk("lab")});
    f.Begin();
    f.RunFor(0.5f);
    auto& cam = f.scene.CreateObject("Cam", nullptr, {2.5f, 0.9f, -10}).AddComponent<engine::Camera>();
    cam.background = engine::Color::FromHex(0x9FD8F5);
    engine::OffscreenBackend backend;
    engine::WorldPass pass;
    int n = 0;
    for (float x : {2.5f, 9.0f, 14.0f, 19.0f, 24.0f, 29.0f, 34.0f}) {
        cam.gameObject().SetPosition({x, 0.9f, -10});
        engine::DrawList list;
        pass.Draw(f.scene, list);
        backend.Present(list);
        backend.SaveScreenshot("/tmp/world/shot" + std::to_string(n++) + ".png");
    }
    cam.unitsHigh = 7.0f;
    cam.gameObject().SetPosition({12.0f, 1.5f, -10});
    engine::DrawList list;
    pass.Draw(f.scene, list);
    backend.Present(list);
    backend.SaveScreenshot("/tmp/world/wide.png");
}
}
