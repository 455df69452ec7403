#include "SoakPlayer.h"

#include <algorithm>
#include <iostream>

#include "SoakChecks.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"

namespace soak {

namespace {

// The reference screen the pointer moves over.
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
// What the shop says, as a warning, when the player presses the offer of an animal they own.
constexpr const char* kOwnedAnimalWarning = "SHOP: Tried to purchase an unlocked animal";

}  // namespace

SoakPlayer::SoakPlayer(uint64_t seed)
    : seed_(seed),
      random_(seed),
      saveDir_(std::filesystem::temp_directory_path() /
               ("critterdash-soak-" + std::to_string(seed) + "-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(saveDir_);
}

SoakPlayer::~SoakPlayer() {
    Forget();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
}

SoakReport SoakPlayer::Play(int minutes) {
    Launch();
    const double end = minutes * 60.0;
    while (elapsed_ < end && report_.problems.size() < 20) {
        if (elapsed_ >= nextRestart_) {
            EndProcess();
            Launch();
        }
        Act();
    }
    report_.minutes = static_cast<int>(elapsed_ / 60.0);
    report_.controlsPressed = static_cast<int>(pressed_.size());
    EndProcess();
    return report_;
}

void SoakPlayer::Launch() {
    // A new process: its own log, clock and device; only the save on disk comes along.
    install_ = std::make_unique<game_test::Install>();
    install_->log.SetCaptureAll(false);  // hours of play: only the recent lines are kept
    install_->clock.Set(game_test::Noon().AddSeconds(static_cast<int64_t>(elapsed_)));
    install_->prefs = engine::PreferencesStore::OpenFile(saveDir_ / "prefs.db", install_->log, &install_->clock);
    const std::vector<std::string> startLog = install_->log.Recent();
    const std::vector<engine::PrefEntry> save = install_->prefs->Entries();
    const std::string startTime = install_->clock.Now().ToText();
    game_test::HarnessOptions options;
    options.seed = random_();
    // The app's own ads, and the clock moving with the game a second at a time (so cooldowns run
    // out), as a recorded session's: the launch replays in the app alike.
    options.appAds = true;
    options.sessionClock = true;
    game_ = std::make_unique<game_test::GameHarness>(*install_, options);
    recorder_.Start(*game_, options.seed, startLog, save, startTime);
    if (!keepFolder_.empty()) {
        // Hooked after the harness's first frame, which is too short to run a physics step.
        const std::string launch = std::to_string(report_.launches + 1);
        digests_ = std::make_unique<app::StateHashWriter>((keepFolder_ / ("launch-" + launch + ".hash")).string());
        digests_->Attach(game_->scene);
    }
    warningsSeen_ = 0;
    if (!game_->errors.empty()) Note("the shipped content reports problems");
    ++report_.launches;
    lastDeaths_ = game_->State().at("game").at("alltimeDeaths").get<int>();
    // The next end of the process comes after two to twenty simulated minutes.
    nextRestart_ = elapsed_ + Between(120.0f, 1200.0f);
    for (const std::string& problem : StoreProblems(*install_->prefs)) Note("at launch: " + problem);
}

void SoakPlayer::EndProcess() {
    if (!game_) return;
    KeepLaunch();
    // Half the time the game is quit as the platform quits it (saving first), half the time the
    // process just stops, as a kill does: the next launch has only what was saved until then.
    if (Roll(2) == 0) game_->stepper.Quit();
    CheckWarnings();
    Forget();
}

void SoakPlayer::KeepLaunch() {
    if (keepFolder_.empty()) return;
    const std::string launch = std::to_string(report_.launches);
    KeptLaunch kept{(keepFolder_ / ("launch-" + launch + ".replay")).string(),
                    (keepFolder_ / ("launch-" + launch + ".hash")).string(), game_->State()};
    if (const auto error = recorder_.Write(kept.replayFile)) Note("could not keep the launch: " + *error);
    report_.kept.push_back(std::move(kept));
}

void SoakPlayer::Forget() {
    recorder_.Stop();
    game_.reset();
    // After the scene whose steps it heard.
    digests_.reset();
    install_.reset();
}

void SoakPlayer::Act() {
    if (game_->QuitRequested()) {  // the game's own quit control was pressed
        KeepLaunch();
        Forget();
        Launch();
        return;
    }
    const int roll = Roll(100);
    if (roll < 35) {
        game_->Tap({Between(0.0f, kScreenWidth), Between(0.0f, kScreenHeight)});
    } else if (roll < 55) {
        game_->Tap(game_test::kOpenGround);  // start a run, or jump in one
    } else if (roll < 80) {
        PressSomeButton();
    } else if (roll < 88) {
        Hold();
    } else if (roll < 92) {
        PauseAWhile();
    } else if (roll < 96) {
        LoseFocusAWhile();
    } else {
        ChangeTimeScale();
    }
    RunSeconds(Between(0.1f, 3.0f));
    CheckWarnings();
}

void SoakPlayer::CheckWarnings() {
    if (!game_) return;
    // Looked at after every action, so each new warning is seen. The one warning a player's own
    // press gives (buying an animal they have) is expected.
    const std::string& warning = install_->log.LastWarning();
    if (install_->log.WarningCount() > warningsSeen_ && warning != kOwnedAnimalWarning)
        Note("the game warned: " + warning);
    warningsSeen_ = install_->log.WarningCount();
}

void SoakPlayer::PressSomeButton() {
    std::vector<engine::UIButton*> buttons = game_->scene.FindObjectsOfType<engine::UIButton>();
    std::shuffle(buttons.begin(), buttons.end(), random_);
    // The first the screen takes; a press it refuses (hidden, covered) is not made. A click by name
    // reaches only the first element of that name, and a greyed-out button refuses it though it
    // hears it (the continue that is used up shows why): those are pressed with the pointer, as a
    // player presses them, so the press is input the replay plays again.
    for (engine::UIButton* button : buttons) {
        engine::GameObject& object = button->gameObject();
        const bool byName = button->IsInteractable() && game_->ui().FindElement(object.name) == &object;
        if (byName ? PressByName(object) : PressWithPointer(object)) {
            ++report_.buttonPresses;
            pressed_.insert(object.name);
            break;
        }
    }
    game_->Step();
}

bool SoakPlayer::PressByName(const engine::GameObject& object) {
    if (game_->ui().Refusal(object)) return false;
    recorder_.Click(object.name);
    return true;
}

bool SoakPlayer::PressWithPointer(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const engine::Vec2 centre = engine::UIRect::ScreenRectOf(object).Center();
    const engine::GameObject* hit = game_->ui().HitTest(centre);
    if (!hit || !(hit == &object || hit->IsDescendantOf(object))) return false;
    game_->Tap(centre);
    return true;
}

void SoakPlayer::Hold() {
    const engine::Vec2 at = Roll(2) ? game_test::kOpenGround : engine::Vec2{Between(0.0f, kScreenWidth), 400.0f};
    game_->scene.input().PointerMove(at);
    game_->scene.input().PointerDown(at);
    RunSeconds(Between(0.05f, 2.5f));
    game_->scene.input().PointerUp();
    game_->Step();
}

void SoakPlayer::PauseAWhile() {
    recorder_.Event(engine::AppEvent::Pause);
    RunSeconds(Between(0.1f, 20.0f));
    recorder_.Event(engine::AppEvent::Resume);
}

void SoakPlayer::LoseFocusAWhile() {
    recorder_.Event(engine::AppEvent::FocusLost);
    RunSeconds(Between(0.1f, 10.0f));
    recorder_.Event(engine::AppEvent::FocusGained);
}

void SoakPlayer::ChangeTimeScale() {
    // As the pause menu does (0 or 1), or a developer's speed-up; the game's own state comes back
    // to the normal speed after a while, as a developer would set it back.
    const float scales[] = {0.0f, 0.5f, 2.0f, 3.0f};
    engine::Time& time = game_->scene.time();
    const float scale = scales[Roll(4)];
    recorder_.TimeScale(scale);
    time.SetTimeScale(scale);
    RunSeconds(Between(0.5f, 8.0f));
    recorder_.TimeScale(1.0f);
    time.SetTimeScale(1.0f);
}

void SoakPlayer::RunSeconds(float seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / game_test::kFrame));
    for (int i = 0; i < frames && !game_->QuitRequested(); ++i) {
        game_->Step();
        elapsed_ += game_test::kFrame;
        if (elapsed_ >= nextCheck_) CheckMinute();
    }
}

void SoakPlayer::CheckMinute() {
    nextCheck_ += 60.0;
    if (forcedProblemMinute_ > 0 && static_cast<int>(elapsed_ / 60.0) == forcedProblemMinute_)
        Note("the problem this soak was asked to report");
    const nlohmann::json state = game_->State();
    for (const std::string& problem : StateProblems(state)) Note(problem);
    for (const std::string& problem : StoreProblems(*install_->prefs)) Note(problem);
    const int deaths = state.at("game").at("alltimeDeaths").get<int>();
    report_.deaths += std::max(0, deaths - lastDeaths_);
    lastDeaths_ = deaths;
}

void SoakPlayer::Note(const std::string& problem) {
    report_.problems.push_back("seed " + std::to_string(seed_) + ", minute " + std::to_string(int(elapsed_ / 60.0)) +
                               ": " + problem);
    if (report_.replayFile.empty()) WriteReplay();
}

void SoakPlayer::WriteReplay() {
    // The launch up to the moment the first problem was seen: the shortest session that shows it.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("critterdash-soak-seed-" + std::to_string(seed_) + ".replay"))
            .string();
    if (const auto error = recorder_.Write(path)) {
        std::cout << "soak: could not record the failing launch: " << *error << "\n";
        return;
    }
    report_.replayFile = path;
    report_.replayState = game_->State();
    std::cout << "soak: the launch that failed was recorded in " << path << "; watch it with: critterdash --replay "
              << path << "\n";
}

}  // namespace soak
