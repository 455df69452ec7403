/*
 * Builds a complete game scene on services this object owns, then drives it in fixed time steps
 * while a script presses buttons and asks for frames. The constructor must fill the stored values
 * before the scene is built, and it runs one step so that callers get a scene already stepped
 * once. Play parses the script, lends a runner to the stepper until the script finishes or the app
 * quits, and hands back the failures. Frames are captured as draw lists, so rasterising them is
 * left to the caller.
 */
#include "TourLaunch.h"

#include "app/AdOverlayText.h"
#include "app/AppDump.h"
#include "app/AppScriptCommands.h"
#include "app/ScriptHost.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "scene/GameSceneBuilder.h"
#include "scene/content/LinksContent.h"
#include "scene/economy/EconomyContent.h"
#include "sim/ScriptParser.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

namespace tools {

namespace {

// Game time advances by this fixed amount and not by the wall clock, so 36 steps make 0.6 seconds
// however fast the machine runs.
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::vector<std::string> ShippedLinks(const std::filesystem::path& contentDir) {
    // Problems found here are dropped; Errors() reports only what BuildGameScene returns.
    std::vector<engine::ContentError> errors;
    return scene::LinksContent::Load(contentDir, errors).Addresses();
}

// The shipped ad settings, each ad watched to its end by itself, as a headless app has them.
std::unique_ptr<engine::SimulatedAdService> AppAds(const std::filesystem::path& contentDir, engine::DebugLog& log) {
    std::vector<engine::ContentError> errors;
    engine::SimulatedAdSettings settings = scene::AdsContent::Load(contentDir, errors).simulated;
    settings.autoComplete = true;
    return std::make_unique<engine::SimulatedAdService>(log, settings);
}

// The element itself when it is a button (pressed even when it refuses, to show why), else the
// first button below it that a player could press now: shown, on, and clickable.
engine::GameObject* FirstPressable(engine::GameObject& under) {
    if (under.GetComponent<engine::UIButton>()) return &under;
    for (engine::GameObject* child : under.Children()) {
        // An inactive child hides its whole subtree, so nothing below it is searched.
        if (!child->ActiveInHierarchy()) continue;
        const auto* button = child->GetComponent<engine::UIButton>();
        // A button faded to 0.05 opacity or less counts as not shown, even if it is interactable.
        if (button && button->IsInteractable() && engine::Panel::EffectiveOpacity(*child) > 0.05f) return child;
        // A button that cannot be pressed is not searched inside; the walk moves on to its next
        // sibling.
        if (button) continue;
        if (engine::GameObject* below = FirstPressable(*child)) return below;
    }
    return nullptr;
}

}  // namespace

TourLaunch::TourLaunch(const std::filesystem::path& contentDir, const Stored& stored, uint64_t seed)
    : clock_(engine::DateTime::FromCivil(2026, 3, 14, 12, 0, 0)),
      prefs_(engine::PreferencesStore::InMemory(log_)),
      device_(log_, ShippedLinks(contentDir)),
      random_(seed),
      ads_(AppAds(contentDir, log_)) {
    log_.SetEcho(false);
    localization_.StartInitialization((contentDir / "strings").string());
    app::ShowAdOverlayInPlayersLanguage(*ads_, localization_);
    for (const auto& [key, value] : stored) prefs_->SetInt(key, value);
    // The services are passed as raw pointers to members. Those members are declared before scene_
    // and stepper_, so they are destroyed after them; keep that order.
    engine::Services services;
    services.ads = ads_.get();
    services.log = &log_;
    services.random = &random_;
    services.clock = &clock_;
    services.prefs = prefs_.get();
    services.audio = &audio_;
    services.device = &device_;
    services.localization = &localization_;
    scene_ = std::make_unique<engine::Scene>(services);
    stepper_ = std::make_unique<app::FrameStepper>(*scene_);
    scene::GameSceneOptions build;
    build.contentDir = contentDir;
    errors_ = scene::BuildGameScene(*scene_, build);
    stepper_->Step(kFrameSeconds);
}

TourLaunch::~TourLaunch() = default;

engine::DrawList TourLaunch::Frame() {
    engine::DrawList list;
    // Later commands paint over earlier ones: the world lies at the back, the UI above it and an
    // ad overlay on top.
    worldPass_.Draw(*scene_, list);
    scene_->System<engine::UISystem>().Draw(list);
    ads_->Draw(list);
    return list;
}

std::vector<std::string> TourLaunch::Play(const std::string& script, std::vector<TourFrame>& frames) {
    sim::ScriptParser parser;
    app::TeachAppCommands(parser);
    // The parser check guarantees exactly one argument, which the handler below relies on when it
    // reads args.at(0). Returning nullopt accepts the command.
    parser.AddCommand("press-first", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1) return std::nullopt;
        return "\"press-first\" takes one element name";
    });
    sim::ScriptParseResult parsed = parser.ParseText(script);
    // A script that does not parse is never started, so no step runs and `frames` stays as it was.
    if (!parsed.Ok()) return parsed.errors;
    const std::unique_ptr<sim::StateDump> dump = app::MakeStateDump(*scene_);
    app::ScriptHost host(*scene_, *stepper_, *dump);
    sim::ScriptRunner runner(std::move(parsed.commands), host);
    runner.SetExtraHandler("ad", app::AdCommandHandler(ads_.get()));
    runner.SetExtraHandler("timescale", app::TimeScaleCommandHandler(scene_->time()));
    // The frame is drawn at the moment the command runs, from the scene's current state.
    runner.SetExtraHandler("screenshot", [this, &frames](const sim::ScriptCommand& command) -> std::optional<std::string> {
        frames.push_back({command.args.at(0), Frame()});
        return std::nullopt;
    });
    runner.SetExtraHandler("press-first", [this](const sim::ScriptCommand& command) -> std::optional<std::string> {
        engine::UISystem& ui = scene_->System<engine::UISystem>();
        engine::GameObject* under = ui.FindElement(command.args.at(0));
        // An unknown element and one without a pressable button end in the same failure text.
        engine::GameObject* button = under ? FirstPressable(*under) : nullptr;
        if (!button) return "nothing to press below " + command.args.at(0);
        // A press the button refuses still shows its answer (the notice of a used-up continue).
        ui.Press(*button);
        return std::nullopt;
    });
    stepper_->SetScript(&runner);
    while (!stepper_->QuitRequested() && !runner.Finished()) stepper_->Step(kFrameSeconds);
    // The runner is local to this call while the stepper lives on, so the pointer must be cleared
    // before returning.
    stepper_->SetScript(nullptr);
    if (stepper_->QuitRequested()) runner.EndedEarly("the app quit");
    return runner.Failures();
}

}  // namespace tools
