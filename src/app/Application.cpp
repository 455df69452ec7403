#include "app/Application.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

#include "app/AppScriptCommands.h"
#include "app/GameDump.h"
#include "app/ScriptHost.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/DebugLog.h"
#include "platform/device/DeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/EventPump.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/UISystem.h"
#include "scene/SceneEntry.h"
#include "scene/runner/AutoplayBot.h"
#include "sim/ScriptParser.h"

namespace app {

namespace {
// The simulator's fixed frame.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A headless script run ends this long after its last command.
constexpr double kScriptTail = 1.0;

nlohmann::json PrefsJson(const engine::PreferencesStore& prefs) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& e : prefs.Entries()) {
        switch (e.type) {
            case engine::PrefEntry::Type::Int:
                out[e.key] = e.intValue;
                break;
            case engine::PrefEntry::Type::Float:
                out[e.key] = e.floatValue;
                break;
            case engine::PrefEntry::Type::String:
                out[e.key] = e.stringValue;
                break;
        }
    }
    return out;
}
}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)), services_(options_) {}

Application::~Application() = default;

bool Application::LoadScript() {
    if (options_.scriptFile.empty()) return true;
    sim::ScriptParser parser;
    TeachAppCommands(parser);
    auto parsed = parser.ParseFile(options_.scriptFile);
    if (!parsed.Ok()) {
        for (const auto& e : parsed.errors) std::cerr << e << "\n";
        return false;
    }
    commands_ = std::move(parsed.commands);
    return true;
}

void Application::OpenDisplay() {
    if (options_.headless) return;
    window_ = std::make_unique<engine::WindowBackend>(&services_.log());
    events_ = std::make_unique<engine::EventPump>(*window_, services_.input(), &services_.log());
}

void Application::BuildScene() {
    scene_ = std::make_unique<engine::Scene>(services_.View());
    scene::SceneOptions sceneOptions;
    sceneOptions.contentDir = options_.contentDir;
    sceneOptions.autoplay = options_.autoplay;
    sceneOptions.scripted = !options_.scriptFile.empty();
    scene::BuildScene(*scene_, sceneOptions);
    // The bot's runs are reported as they end, so a headless run shows how the game went.
    if (auto* bot = scene_->FindObjectOfType<scene::AutoplayBot>())
        bot->onRunEnded = [](const scene::RunSummary& run) { std::cout << scene::FormatRunLine(run) << std::endl; };
    // A frame's preference changes reach the database in one transaction at its end.
    scene_->AddEndOfFrameHook([this] { services_.FlushPrefs(); });
}

void Application::RegisterDumpSections() {
    dump_ = std::make_unique<sim::StateDump>(scene_->time());
    dump_->AddSection("prefs", [this] { return PrefsJson(services_.prefs()); });
    dump_->AddSection("panels", [this] { return scene_->System<engine::UISystem>().VisiblePanels(); });
    dump_->AddSection("log", [this] { return services_.log().Recent(); });
    AddGameDumpSections(*scene_, *dump_);
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_->SendApplicationPause(paused);
    if (paused) services_.FlushPrefs();
}

void Application::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    scene_->SendApplicationFocus(focused);
    if (!focused) services_.FlushPrefs();
}

void Application::HandleWindowEvents() {
    if (!events_) return;
    for (engine::AppEvent e : events_->Poll()) {
        switch (e) {
            case engine::AppEvent::Pause:
                SetPaused(true);
                break;
            case engine::AppEvent::Resume:
                SetPaused(false);
                break;
            case engine::AppEvent::FocusLost:
                SetFocused(false);
                break;
            case engine::AppEvent::FocusGained:
                SetFocused(true);
                break;
            case engine::AppEvent::Quit:
                QuitThroughGame();
                break;
        }
    }
}

void Application::RunFrame(float unscaledDelta) {
    services_.BeginFrame();
    HandleWindowEvents();
    // Commands are due by the unscaled time at the start of this frame (frame k starts at k / 60 s).
    if (script_) script_->RunDue(scene_->time().UnscaledNow());
    RouteInputToAd();
    services_.Pump(unscaledDelta);
    scene_->Tick(unscaledDelta);
    if (scene_->QuitRequested() || services_.device().QuitRequested()) RequestQuit();
}

void Application::QuitThroughGame() {
    // The game's own quit control saves and asks the device to quit; without it, quit directly.
    if (!scene_->operations().Call("SaveManager._QuitGame")) RequestQuit();
}

void Application::RouteInputToAd() {
    engine::AdService* ads = services_.ads();
    if (!ads || !ads->Showing()) return;
    engine::Input& input = services_.input();
    // A full-screen ad takes every press; the game underneath sees none of them.
    if (ads->HandlePointer(input.PointerPosition(), input.PointerPressedThisFrame())) input.PointerUp();
}

bool Application::ShouldStop() const {
    if (quitRequested_) return true;
    const auto& time = scene_->time();
    if (options_.frames > 0) return static_cast<int64_t>(time.FrameCount()) >= options_.frames;
    if (options_.seconds > 0) return time.UnscaledNow() + 1e-9 >= options_.seconds;
    if (script_ && options_.headless)
        return script_->Finished() && time.UnscaledNow() >= script_->LastCommandTime() + kScriptTail;
    return false;
}

void Application::DrawFrame(engine::RenderBackend& backend) {
    drawList_.Clear();
    worldPass_.Draw(*scene_, drawList_);
    scene_->System<engine::UISystem>().Draw(drawList_);
    if (engine::AdService* ads = services_.ads()) ads->Draw(drawList_);
    backend.Present(drawList_);
}

void Application::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    // The quit path: every component hears it, then the save reaches the database.
    scene_->SendApplicationQuit();
    services_.FlushPrefs();
}

int Application::Finish() {
    // Only a quit the script did not ask for ends it early; a frame or time limit is the caller's choice.
    if (script_ && quitRequested_) script_->EndedEarly("the app quit");
    Quit();
    int code = 0;
    if (auto* bot = scene_->FindObjectOfType<scene::AutoplayBot>())
        if (auto run = bot->RunInProgress()) std::cout << scene::FormatRunLine(*run) << std::endl;
    if (!options_.dumpFile.empty()) {
        if (auto err = dump_->WriteFile(options_.dumpFile)) {
            std::cerr << "critterdash: could not write the dump: " << *err << "\n";
            code = 1;
        }
    }
    if (!options_.screenshotFile.empty() && !SaveScreenshot(options_.screenshotFile)) code = 1;
    if (script_) {
        for (const auto& f : script_->Failures()) std::cerr << f << "\n";
        if (!script_->Failures().empty()) code = 1;
        std::cout << "script: " << script_->ExpectationsChecked() << " expectations checked, "
                  << script_->Failures().size() << " failed\n";
    }
    return code;
}

bool Application::SaveScreenshot(const std::string& file) {
    if (window_) return window_->SaveScreenshot(file);
    engine::OffscreenBackend offscreen(&services_.log());
    DrawFrame(offscreen);
    if (offscreen.SaveScreenshot(file)) return true;
    std::cerr << "critterdash: could not write the screenshot " << file << "\n";
    return false;
}

int Application::Run() {
    if (!LoadScript()) return 2;
    OpenDisplay();
    BuildScene();
    RegisterDumpSections();
    if (!commands_.empty() || !options_.scriptFile.empty()) {
        host_ = std::make_unique<ScriptHost>(*scene_, *this, *dump_);
        script_ = std::make_unique<sim::ScriptRunner>(commands_, *host_);
        script_->SetExtraHandler("ad", AdCommandHandler(services_.ads()));
        script_->SetExtraHandler("screenshot", [this](const sim::ScriptCommand& command) -> std::optional<std::string> {
            if (SaveScreenshot(command.args.at(0))) return std::nullopt;
            return "could not write the screenshot " + command.args.at(0);
        });
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!ShouldStop()) {
        if (options_.headless) {
            RunFrame(kHeadlessFrame);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>((now - last) / freq);
        last = now;
        RunFrame(dt);
        DrawFrame(*window_);
        // Without vsync (a software renderer) hold the loop near 60 frames a second.
        const double spent = (SDL_GetPerformanceCounter() - now) / freq;
        if (spent < kHeadlessFrame) SDL_Delay(static_cast<Uint32>((kHeadlessFrame - spent) * 1000.0));
    }
    return Finish();
}

}  // namespace app
