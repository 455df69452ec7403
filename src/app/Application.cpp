#include "app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/AppDump.h"
#include "app/AppScriptCommands.h"
#include "app/ContentVersion.h"
#include "app/DailyRecorder.h"
#include "app/FrameTimeLog.h"
#include "app/ReplayFile.h"
#include "app/ScriptHost.h"
#include "app/SessionPlayback.h"
#include "app/SessionRecorder.h"
#include "app/SoundMaker.h"
#include "app/SpritePrepainter.h"
#include "app/StateHash.h"
#include "game/daily/DailyRun.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/MixerAudioService.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/PrivateFile.h"
#include "platform/device/DeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/EventPump.h"
#include "platform/render/FramePacer.h"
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
// A replayed daily run starts after this many frames of the start screen: the runner has come to rest,
// as it has when a player starts the run.
constexpr int kDailyWarmUpFrames = 60;
// A headless script run ends this long after its last command.
constexpr double kScriptTail = 1.0;
// Threads that paint a frame's new sprites side by side (the first frame paints nearly all the art).
const unsigned kPaintingThreads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
// When the process started, as near as the game can tell: set before main runs.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

}  // namespace

// services_ is built from options_ because the parameter has been moved from by then; this needs
// options_ to be declared ahead of services_.
Application::Application(AppOptions options) : options_(std::move(options)), services_(options_) {}

Application::~Application() = default;

std::string Application::ScriptText() const {
    if (options_.replay) return options_.replay->scriptText;
    if (options_.scriptFile.empty()) return {};
    std::string error;
    return engine::ReadBoundedFile(options_.scriptFile, sim::ScriptParser::kMostBytes, "a script", error).value_or("");
}

// A replay is judged by its script's name, so a recorded script with an empty text still counts as
// one.
bool Application::Scripted() const {
    return !options_.scriptFile.empty() || (options_.replay && !options_.replay->scriptName.empty());
}

bool Application::LoadScript() {
    if (!Scripted()) return true;
    sim::ScriptParser parser;
    TeachAppCommands(parser);
    auto parsed =
        options_.replay ? parser.ParseText(options_.replay->scriptText) : parser.ParseFile(options_.scriptFile);
    if (!parsed.Ok()) {
        for (const auto& e : parsed.errors) std::cerr << e << "\n";
        return false;
    }
    commands_ = std::move(parsed.commands);
    if (options_.replay) SayReplayWritesNoScriptFiles();
    return true;
}

void Application::SayReplayWritesNoScriptFiles() const {
    const auto writes = std::count_if(commands_.begin(), commands_.end(), [](const sim::ScriptCommand& c) {
        return c.kind == sim::CommandKind::Dump || (c.kind == sim::CommandKind::Extra && c.name == "screenshot");
    });
    if (writes == 0) return;
    std::cerr << "critterdash: the replay's script has " << writes
              << " dump and screenshot commands; they play without writing files, as a replay writes only "
                 "what its command line names\n";
}

sim::ScriptRunner::DumpWriter Application::ScriptDumpWriter() const {
    if (!options_.replay) return {};
    // A replay may come from anyone: its script's dumps are built as they were, but go nowhere.
    return [](const std::filesystem::path&, const nlohmann::json&) { return std::optional<std::string>(); };
}

void Application::StartMakingSounds() {
    // Only a sound device plays the samples; without one the clips' lengths are all the game needs.
    if (dynamic_cast<engine::MixerAudioService*>(services_.View().audio))
        soundMaker_ = std::make_unique<SoundMaker>(SoundMaker::GameSounds());
}

void Application::OpenDisplay() {
    if (options_.headless) return;
    window_ = std::make_unique<engine::WindowBackend>(&services_.log());
    // In a replay the player's live input goes to ignoredInput_, so it cannot mix with the
    // services' Input, which the playback is given.
    engine::Input& input = options_.replay ? ignoredInput_ : services_.input();
    events_ = std::make_unique<engine::EventPump>(*window_, input, &services_.log());
}

void Application::BuildScene() {
    scene_ = std::make_unique<engine::Scene>(services_.View());
    scene::SceneOptions sceneOptions;
    sceneOptions.contentDir = options_.contentDir;
    sceneOptions.autoplay = options_.autoplay;
    sceneOptions.scripted = Scripted();
    sceneOptions.contentVersion = ContentVersion(options_.contentDir);
    scene::BuildScene(*scene_, sceneOptions);
    // The bot's runs are reported as they end, so a headless run shows how the game went.
    if (auto* bot = scene_->FindObjectOfType<scene::AutoplayBot>())
        bot->onRunEnded = [](const scene::RunSummary& run) { std::cout << scene::FormatRunLine(run) << std::endl; };
}

void Application::RegisterDumpSections() { dump_ = MakeStateDump(*scene_); }

bool Application::ShouldStop() const {
    const auto& time = scene_->time();
    if (stepper_->QuitRequested()) return true;
    if (playback_) return playback_->Finished();
    if (options_.frames > 0) return static_cast<int64_t>(time.FrameCount()) >= options_.frames;
    // The small slack keeps rounding in the summed frame times from costing one more frame when
    // the sum lands just under the limit.
    if (options_.seconds > 0) return time.UnscaledNow() + 1e-9 >= options_.seconds;
    // With its last command at 5 s, a finished headless script ends the run once 6 s are reached.
    // A windowed run without a limit goes on until a quit is requested.
    if (script_ && options_.headless)
        return script_->Finished() && time.UnscaledNow() >= script_->LastCommandTime() + kScriptTail;
    return false;
}

void Application::BuildFrame() {
    drawList_.Clear();
    worldPass_.Draw(*scene_, drawList_);
    scene_->System<engine::UISystem>().Draw(drawList_);
    if (engine::AdService* ads = services_.ads()) ads->Draw(drawList_);
}

void Application::DrawFrame(engine::RenderBackend& backend) {
    BuildFrame();
    backend.Present(drawList_);
}

void Application::SyncDisplayMode() {
    engine::DeviceServices& device = services_.device();
    if (const std::optional<bool> wanted = device.TakeFullscreenRequest()) window_->SetFullscreen(*wanted);
    // F11 and Alt+Enter switch the window directly; the game's switch follows what it reports.
    device.ReportFullscreen(window_->Fullscreen());
}

void Application::ShowWindowedFrame() {
    SyncDisplayMode();
    // The game ticks every frame; a picture that did not change is not drawn again, and the pacer
    // holds the loop to the display's rate whether or not presenting waits for it.
    BuildFrame();
    SpritePrepainter::PaintAll(drawList_, kPaintingThreads);
    const bool presented = window_->PresentIfChanged(drawList_, Seconds());
    if (presented && !firstPresentSaid_) SayFirstPresent();
    const bool calibrating = pacer_->Calibrating();
    const double wait = pacer_->FrameEnded(Seconds(), presented);
    if (calibrating && !pacer_->Calibrating()) LogPacing();
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void Application::LogPacing() {
    const int hz = static_cast<int>(std::lround(1.0 / pacer_->Period()));
    // On the console, not in the game's log: it is a fact of this display, and a session replayed
    // elsewhere (headless, or on another screen) must end in the same state and log.
    std::cout << (pacer_->VsyncPaces() ? "RENDER: vsync paces the frames at " + std::to_string(hz) + " Hz"
                                       : "RENDER: no vsync; frames limited to " + std::to_string(hz) + " Hz")
              << std::endl;
}

void Application::SayFirstPresent() {
    firstPresentSaid_ = true;
    const auto waited = std::chrono::steady_clock::now() - kProcessStart;
    // On the console, as the pacing is: how long a player looks at nothing, a fact of this machine.
    std::cout << "RENDER: the first frame was on screen "
              << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() << " ms after the start"
              << std::endl;
}

// The counter's starting point is arbitrary, so these seconds are good for differences between two
// calls, not as a time of day.
double Application::Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int Application::Finish() {
    // Only a quit the script did not ask for ends it early; a frame or time limit is the caller's choice.
    if (script_ && stepper_->QuitRequested()) script_->EndedEarly("the app quit");
    // Quit comes before the dump, the recording and the screenshot, so they show the state it
    // leaves behind.
    stepper_->Quit();
    // A failed output sets the code to 1 and goes on, so the remaining outputs are still
    // attempted.
    int code = 0;
    if (auto* bot = scene_->FindObjectOfType<scene::AutoplayBot>())
        if (auto run = bot->RunInProgress()) std::cout << scene::FormatRunLine(*run) << std::endl;
    if (!options_.dumpFile.empty()) {
        if (auto err = dump_->WriteFile(options_.dumpFile)) {
            std::cerr << "critterdash: could not write the dump: " << *err << "\n";
            code = 1;
        }
    }
    if (recorder_) {
        if (auto err = recorder_->Recording().Write(options_.recordFile)) {
            std::cerr << "critterdash: " << *err << "\n";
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
    // The PNG writers open the file by name; made first, it keeps the owner-only mode they find.
    (void)engine::MakePrivateOutput(file);
    if (window_) return window_->SaveScreenshot(file);
    engine::OffscreenBackend offscreen(&services_.log());
    DrawFrame(offscreen);
    if (offscreen.SaveScreenshot(file)) return true;
    std::cerr << "critterdash: could not write the screenshot " << file << "\n";
    return false;
}

bool Application::StartSession() {
    engine::Input& input = services_.input();
    if (options_.replay) {
        playback_ = std::make_unique<SessionPlayback>(*options_.replay, input, events_.get());
        stepper_->SetEventPump(playback_.get());
    } else {
        engine::AppEventSource* pump = events_.get();
        if (!options_.recordFile.empty()) {
            // The recording is written at the end; a folder it cannot be written into is said now, not then.
            if (auto why = engine::MakePrivateOutput(options_.recordFile)) {
                std::cerr << "critterdash: cannot write the recording " << options_.recordFile << ": " << *why
                          << "\n";
                return false;
            }
            recorder_ = std::make_unique<SessionRecorder>(events_.get(), input, SessionStart());
            pump = recorder_.get();
        }
        ConnectDailyRecording(pump);
    }
    if (!OpenFrameTimes()) return false;
    if (options_.stateHashFile.empty()) return true;
    stateHash_ = std::make_unique<StateHashWriter>(options_.stateHashFile);
    if (!stateHash_->Ok()) {
        std::cerr << "critterdash: cannot write the state digest " << options_.stateHashFile << "\n";
        return false;
    }
    stateHash_->Attach(*scene_);
    return true;
}

bool Application::OpenFrameTimes() {
    if (options_.frameTimesFile.empty()) return true;
    frameTimes_ = std::make_unique<FrameTimeLog>(options_.frameTimesFile);
    if (frameTimes_->Ok()) return true;
    std::cerr << "critterdash: cannot write the frame times " << options_.frameTimesFile << "\n";
    return false;
}

ReplayFile Application::SessionStart() const {
    ReplayFile start;
    start.contentVersion = ContentVersion(options_.contentDir);
    start.seed = options_.seed;
    start.headless = options_.headless;
    start.autoplay = options_.autoplay;
    start.scriptName = options_.scriptFile;
    start.scriptText = ScriptText();
    start.startTime = services_.clock().Now().ToText();
    start.save = services_.prefs().Entries();
    start.startLog = startLog_;
    return start;
}

void Application::ConnectDailyRecording(engine::AppEventSource* pump) {
    stepper_->SetEventPump(pump);
    auto* daily = scene_->FindObjectOfType<game::DailyRun>(true);
    if (!daily) return;  // a scene without the daily run's panel has no daily run to record
    if (options_.sharedGhost) daily->RaceSharedGhost(options_.sharedGhost->day, options_.sharedGhost->track);
    // A save kept in memory has no folder to keep a best try's recording in: nothing is recorded.
    if (services_.SavePath().empty()) return;
    // The bot's presses are not input a replay plays back: a bot's daily run is not recorded.
    if (options_.autoplay) return;
    // A daily run's recording starts the run itself and plays no script or bot: only the input is kept.
    dailyRecorder_ = std::make_unique<DailyRecorder>(pump, [this] {
        ReplayFile start = SessionStart();
        start.autoplay = false;
        start.scriptName.clear();
        start.scriptText.clear();
        start.startLog.clear();
        return start;
    });
    stepper_->SetEventPump(dailyRecorder_.get());
    stepper_->SetInputListener(
        [recorder = dailyRecorder_.get()](const engine::InputWrite& write) { recorder->Hear(write); });
    daily->tape = dailyRecorder_.get();
    // Absolute, so the path the panel shows says where the file is whatever folder the game started in.
    std::error_code ec;
    daily->saveFolder = std::filesystem::absolute(services_.SavePath(), ec).parent_path().string();
}

void Application::SpoilDailyRecording(const std::string& why) {
    if (dailyRecorder_) dailyRecorder_->Spoil(why);
}

sim::ScriptRunner::ExtraHandler Application::SpoilingDailyRecording(std::string why, sim::ScriptRunner::ExtraHandler handler) {
    return [this, why = std::move(why), handler = std::move(handler)](const sim::ScriptCommand& command) {
        SpoilDailyRecording(why);
        return handler(command);
    };
}

void Application::StartReplayedDailyRun() {
    // The game runs its first second (every component started, the save read, the runner at rest) before
    // the day's run is started, as a player starts it from the running game; the recorded frames follow,
    // the first of them the rest of the frame the run was started in.
    for (int frame = 0; frame < kDailyWarmUpFrames; ++frame) stepper_->Step(kHeadlessFrame);
    scene_->operations().Call("DailyRun.Play");
}

float Application::NextFrameDelta() {
    float delta = kHeadlessFrame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (playback_) {
        delta = playback_->BeginFrame();
    } else if (!options_.headless && lastFrameCounter_ != 0) {
        delta = static_cast<float>((now - lastFrameCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastFrameCounter_ = now;
    if (recorder_) recorder_->BeginFrame(delta);
    if (dailyRecorder_) dailyRecorder_->BeginFrame(delta);
    // The session's clock moves with the game's unscaled time, a second at a time.
    if (engine::ManualClock* clock = services_.SessionClock())
        clock->Set(sessionStart_.AddSeconds(static_cast<int64_t>(scene_->time().UnscaledNow())));
    return delta;
}

int Application::Run() {
    if (!LoadScript()) return 2;
    sessionStart_ = services_.clock().Now();
    StartMakingSounds();
    OpenDisplay();
    // The replay's log begins as its recording's did, so the dumps match to the byte.
    if (options_.replay) services_.log().RestoreRecent(options_.replay->startLog);
    startLog_ = services_.log().Recent();
    BuildScene();
    RegisterDumpSections();
    stepper_ = std::make_unique<FrameStepper>(*scene_);
    if (!StartSession()) return 2;
    if (Scripted()) {
        host_ = std::make_unique<ScriptHost>(*scene_, *stepper_, *dump_);
        script_ = std::make_unique<sim::ScriptRunner>(commands_, *host_, ScriptDumpWriter());
        // A script's calls, ad and time-scale commands change a run without input: a daily run they
        // touch is not kept as a recording, whose replay plays input alone.
        host_->SetCallListener([this](const std::string& operation) { SpoilDailyRecording("the call " + operation); });
        script_->SetExtraHandler("ad", SpoilingDailyRecording("an ad command", AdCommandHandler(services_.ads())));
        script_->SetExtraHandler("timescale",
                                 SpoilingDailyRecording("a time-scale command", TimeScaleCommandHandler(scene_->time())));
        script_->SetExtraHandler("screenshot", [this](const sim::ScriptCommand& command) -> std::optional<std::string> {
            if (options_.replay || SaveScreenshot(command.args.at(0))) return std::nullopt;
            return "could not write the screenshot " + command.args.at(0);
        });
        stepper_->SetScript(script_.get());
    }
    if (window_) {
        pacer_ = std::make_unique<engine::FramePacer>(window_->RefreshRate(), window_->VsyncAsked());
        if (!pacer_->Calibrating()) LogPacing();
    }
    if (options_.replay && options_.replay->startsDailyRun) StartReplayedDailyRun();
    while (!ShouldStop()) {
        if (frameTimes_) frameTimes_->BeginFrame();
        stepper_->Step(NextFrameDelta());
        if (!options_.headless) ShowWindowedFrame();
        if (frameTimes_) frameTimes_->EndFrame();
    }
    return Finish();
}

}  // namespace app
