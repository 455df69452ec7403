/*
 * Launches the real game scene on an Install and moves it frame by frame. The constructor fills
 * the store, notes its entries and the clock, builds the scene and then looks up the managers.
 * RunFrames, Tap and Play all advance through Step, so the optional session clock and the fixed
 * frame length hold for each of them. Play hangs a script runner on the stepper for as long as the
 * script lasts. When a script played from the launch fails, the noted save, time and seed go into
 * a replay file with the script.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "BuildPaths.h"
#include "app/AppDump.h"
#include "app/AppScriptCommands.h"
#include "app/ContentVersion.h"
#include "app/ReplayFile.h"
#include "app/ScriptHost.h"
#include "scene/GameSceneBuilder.h"
#include "scene/economy/EconomyContent.h"
#include "sim/ScriptParser.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

namespace game_test {

namespace {

// A script run ends this long after its last command, as the headless app's does.
constexpr double kScriptTail = 1.0;

// Passes on bare addresses, so the install, the random source and the ads must outlive the scene
// built on them. A null `ads` is allowed and stands for a launch without ads.
engine::Services ServicesOf(Install& install, engine::RandomSource& random, engine::AdService* ads) {
    engine::Services services;
    services.ads = ads;
    services.log = &install.log;
    services.random = &random;
    services.clock = &install.clock;
    services.prefs = install.prefs.get();
    services.audio = &install.audio;
    services.device = &install.device;
    services.localization = &install.localization;
    return services;
}

// `appAds` is looked at first and wins when both options are set; with neither, the result is
// null.
std::unique_ptr<engine::SimulatedAdService> AdsFor(const HarnessOptions& options, engine::DebugLog& log) {
    if (options.appAds) {
        std::vector<engine::ContentError> errors;
        engine::SimulatedAdSettings settings = scene::AdsContent::Load(options.contentDir, errors).simulated;
        // Set after loading, so it overrides whatever the content says: no test has to close the
        // ad by hand.
        settings.autoComplete = true;
        return std::make_unique<engine::SimulatedAdService>(log, settings);
    }
    if (!options.quickAds) return nullptr;
    engine::SimulatedAdSettings settings;
    settings.initDelay = 0.05f;
    settings.loadDelay = 0.1f;
    settings.defaultDuration = kAdSeconds;
    settings.durationByUnit["Interstitial_Android"] = kAdSeconds;
    // The interstitial runs as long as the other units here but pays no reward, so a test can tell
    // the two kinds apart.
    settings.unitsWithoutReward.insert("Interstitial_Android");
    settings.autoComplete = true;
    return std::make_unique<engine::SimulatedAdService>(log, settings);
}

// Hands the install back so that the fill can run inside the constructor's initializer list, ahead
// of the scene that reads the store.
Install& FilledBeforeLoad(Install& install, const std::function<void(engine::PreferencesStore&)>& fill) {
    if (fill) fill(*install.prefs);
    return install;
}

// The content's digest, once per folder: every launch of every test would otherwise read the whole folder.
const std::string& CachedContentVersion(const std::filesystem::path& dir) {
    // A map's entries stay where they are when others are added, so the returned reference remains
    // valid. A folder edited while the tests run keeps its first digest.
    static std::map<std::string, std::string> versions;
    auto found = versions.find(dir.string());
    if (found == versions.end()) found = versions.emplace(dir.string(), app::ContentVersion(dir.string())).first;
    return found->second;
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options) : GameHarness(nullptr, options) {}

GameHarness::GameHarness(Install& shared, HarnessOptions options) : GameHarness(&shared, options) {}

// Members are set up in the order the header declares them, which this list relies on: the own
// install exists before `install` refers to it, and the random source and ads exist before the
// scene gets their addresses. Destruction runs backwards, so the scene goes before the services it
// points to. Keep that order when adding members.
GameHarness::GameHarness(Install* shared, HarnessOptions options)
    : ownInstall_(shared ? nullptr : std::make_unique<Install>()),
      install(FilledBeforeLoad(shared ? *shared : *ownInstall_, options.beforeLoad)),
      log(install.log),
      audio(install.audio),
      random(options.seed),
      adService(AdsFor(options, install.log)),
      scenePtr(std::make_unique<engine::Scene>(ServicesOf(install, random, adService.get()))),
      scene(*scenePtr),
      stepper(scene) {
    options_ = options;
    // Taken after `beforeLoad` has filled the store and before the scene can write to it, so a
    // replay starts from the save this launch saw.
    launchSave_ = install.prefs->Entries();
    launchTime_ = install.clock.Now();
    scene::GameSceneOptions build;
    build.contentDir = options.contentDir;
    build.contentVersion = CachedContentVersion(options.contentDir);
    errors = scene::BuildGameScene(scene, build);
    dump_ = app::MakeStateDump(scene);
    FindManagers();
    if (options.firstFrame) Step();
}

GameHarness::~GameHarness() = default;

void GameHarness::FindManagers() {
    gm = game::GameManager::MyInstance(scene);
    screens = game::UIManager::MyInstance(scene);
    end = scene.FindObjectOfType<game::EndManager>(true);
    counter = scene.FindObjectOfType<game::EndHandler>(true);
    animals = scene.FindObjectOfType<game::AnimalManager>(true);
    settings = scene.FindObjectOfType<game::SettingsManager>(true);
    save = scene.FindObjectOfType<game::SaveManager>(true);
    ads = game::AdManager::MyInstance(scene);
    sound = scene.FindObjectOfType<game::AudioManager>(true);
}

void GameHarness::Step() {
    // Counted afresh from the launch time on each frame, so rounding never adds up. The cast drops
    // the fraction: at 2.9 unscaled seconds the clock reads launch plus 2. A time the test sets
    // itself is overwritten here.
    if (options_.sessionClock)
        install.clock.Set(launchTime_.AddSeconds(static_cast<int64_t>(scene.time().UnscaledNow())));
    stepper.Step(kFrame);
}

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void GameHarness::Tap(engine::Vec2 at) {
    scene.input().PointerMove(at);
    scene.input().PointerDown(at);
    Step();
    scene.input().PointerUp();
    Step();
}

// A script with parse errors returns them before a single frame runs, leaving the scene as it was.
std::vector<std::string> GameHarness::Play(std::string_view script) {
    sim::ScriptParser parser;
    app::TeachAppCommands(parser);
    sim::ScriptParseResult parsed = parser.ParseText(script);
    if (!parsed.Ok()) return parsed.errors;
    // A launch's first frame has no input, so a script played from there replays from the launch.
    playedFromLaunch_ = scene.time().FrameCount() <= 1;
    app::ScriptHost host(scene, stepper, *dump_);
    sim::ScriptRunner runner(std::move(parsed.commands), host);
    // "ad" closes a quick launch's simulated ad; nothing is drawn here, so "screenshot" is the app's.
    runner.SetExtraHandler("ad", app::AdCommandHandler(scene.services().ads));
    runner.SetExtraHandler("timescale", app::TimeScaleCommandHandler(scene.time()));
    stepper.SetScript(&runner);
    // With the last command at 4.0 the loop goes on to 5.0 unscaled seconds, and longer if the
    // runner has not finished by then. Unscaled time keeps a `timescale` command from stretching
    // or shrinking the tail.
    const double end = runner.LastCommandTime() + kScriptTail;
    while (!stepper.QuitRequested() && !(runner.Finished() && scene.time().UnscaledNow() >= end)) Step();
    // The runner is a local of this call, so the stepper must let go of it before the return.
    stepper.SetScript(nullptr);
    if (stepper.QuitRequested()) runner.EndedEarly("the app quit");
    WriteFailedReplay(script, runner.Failures());
    return runner.Failures();
}

void GameHarness::WriteFailedReplay(std::string_view script, const std::vector<std::string>& failures) const {
    // Only a launch the app can make again: shipped content, the app's own ads, nothing before the script.
    if (failures.empty() || !playedFromLaunch_ || options_.quickAds || options_.contentDir != CD_CONTENT_DIR) return;
    app::ReplayFile replay;
    replay.contentVersion = app::ContentVersion(options_.contentDir.string());
    replay.seed = options_.seed;
    replay.scriptName = "scenario";
    replay.scriptText = std::string(script);
    replay.startTime = launchTime_.ToText();
    replay.save = launchSave_;
    // One entry of equal length for each frame since the launch, the first frame included: five
    // seconds make 300. The script text, not these entries, carries what was played.
    replay.frames.assign(scene.time().FrameCount(), app::ReplayFrame{kFrame, {}, {}});
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Naming the file after the running test keeps the recordings of different tests apart; a
    // later failure of the same test uses the same path.
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "scenario";
    const std::string path = (std::filesystem::temp_directory_path() / (name + ".replay")).string();
    if (replay.Write(path)) return;
    std::cout << "the failed session was recorded in " << path << "; watch it with: critterdash --replay " << path
              << "\n";
}

nlohmann::json GameHarness::State() const { return dump_->Build(); }

// A missing element and an element without a Panel fail alike. The failure does not stop the test,
// so callers still get a usable reference: one static panel shared by all failed lookups.
engine::Panel& GameHarness::PanelNamed(const std::string& name) {
    engine::GameObject* element = ui().FindElement(name);
    engine::Panel* panel = element ? element->GetComponent<engine::Panel>() : nullptr;
    if (!panel) {
        ADD_FAILURE() << "no panel named " << name;
        static engine::Panel none;
        return none;
    }
    return *panel;
}

bool GameHarness::Shown(const std::string& panel) {
    const engine::Panel& p = PanelNamed(panel);
    // The start prompt breathes between 0.6 and full opacity; anything well above nothing is shown.
    return p.opacity > 0.5f && p.blocksInput;
}

}  // namespace game_test
