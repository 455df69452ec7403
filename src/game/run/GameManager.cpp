// The run's lifecycle: start, scores, final scoring, game over and the continue countdown.

#include "game/run/GameManager.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "game/access/AccessSettings.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/hub/MissionEvents.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/HubAccess.h"
#include "game/run/NamedComponent.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// One tile cell is 0.16 world units and the distance score counts cells as metres.
constexpr float kCellSize = 0.16f;
// The time high score never shows more than four digits.
constexpr int kTimeScoreCap = 9999;

void SetText(const engine::Ref<engine::UIText>& field, const std::string& text) { field->SetText(text); }

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

GameManager* GameManager::MyInstance(engine::Scene& scene) { return scene.Single<GameManager>(); }

void GameManager::Awake() { scene().time().SetTimeScale(1.0f); }

void GameManager::Start() {
    totalHearts = 3;
    UpdateResources();
    startScreen = true;
}

void GameManager::Update() {
    if (player && recordScore && player->moving && !startScreen) GetBlocksRanScore(currentBlocksRanScoreText);
}

void GameManager::_SetTimeScale(int zeroOne) { scene().time().SetTimeScale(static_cast<float>(zeroOne)); }

void GameManager::GetBlocksRanScore(engine::Ref<engine::UIText> textToChange) {
    if (!player) return;  // the runner is being replaced
    const float cells = player->gameObject().Position().x / kCellSize;
    int metres = 0;
    // A position far outside the course (or not a number) must not overflow the score.
    if (std::isfinite(cells)) metres = cells >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(cells);
    if (metres < 0) metres = 0;
    blocksRanScore = metres;
    end_M->roundTotalDistanceRan = metres;
    SetText(textToChange, std::to_string(metres) + "m");
}

void GameManager::_StartCounter(bool record) {
    if (record) {
        recordScore = true;
        ++scoreChains_;
        StartCoroutine(NewScore());
        return;
    }
    recordScore = false;
    score = 0;
    SetText(ui->scoreNumber, "0s");
}

engine::Coroutine GameManager::NewScore() {
    const int chain = scoreChains_;
    co_await engine::WaitForSeconds(1.0f);
    // A newer chain has started (a quick restart within this link's second): this one ends quietly.
    if (chain != scoreChains_) co_return;
    if (!recordScore) {
        co_await engine::NextFrame();
        co_return;
    }
    score += 1;
    SetText(ui->scoreNumber, std::to_string(score) + "s");
    // Each link starts the next, so the chain ends within a second after recording stops.
    StartCoroutine(NewScore());
}

void GameManager::GameStart() {
    // Every manager that takes part in a run's start reacts through its own OnRunStart, in this
    // order; the screens change on the press even while a runner is being picked.
    ui->ShowRunScreens();
    if (pickScreen) return;
    end_M->OnRunStart();
    if (lvl_M->InLevelTest()) {
        // A level test keeps no score, and shows none of the run before it either.
        blocksRanScore = 0;
        SetText(currentBlocksRanScoreText, "0m");
    } else {
        _StartCounter(true);
    }
    ++runsStarted_;
    StartCoroutine(SpawnChaser());
    startScreen = false;
    save_M->OnRunStart();
    if (AdManager* ads = AdManager::MyInstance(scene())) ads->OnRunStart();
    ui->OnRunStart();
    if (settings_M) settings_M->OnRunStart();
    if (gameOver) return;
    SetRunnerRunning();
}

void GameManager::SetRunnerRunning() {
    // The camera follows the runner for the length of the run.
    // No active animal only while a runner is being replaced.
    if (animal_M->activeAnimal) cameraObject->SetParent(animal_M->activeAnimal.Get(), true);
    Log("Start Screen");
    if (player) {
        player->moving = true;
        player->anim->SetBool("Run", true);
    }
    Log("We begin the game!");
    // Clears the horizontal freeze applied at death.
    if (player && player->rb) player->rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    if (lvl_M->InLevelTest()) return;
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->RunStarted();
    animal_M->OnRunStart();
}

void GameManager::_DeathNow() {
    ui->_SetGameoverUI(lvl_M->testingLevel ? "NO" : "YES");
    if (!player) return;  // the runner is being replaced
    player->Death();
    Log("DEATH TEST 1");
}

void GameManager::FinalScoring() {
    alltimeDeaths += 1;
    StoreInt("alltimeDeaths", alltimeDeaths);
    settings_M->PromptReview(alltimeDeaths);
    coll_M->RefreshStarterCollectible();
    recordScore = false;
    // The summary shows the real time; only the high score is capped.
    end_M->roundTotalTime = score;
    if (score >= kTimeScoreCap) score = kTimeScoreCap;
    // A run slowed by the assist speed counts only against the other assisted runs.
    AccessSettings* access = scene().Single<AccessSettings>();
    const bool newBest =
        access && access->AssistOn() ? access->ScoreAssistedRun(blocksRanScore, score) : RaiseBests();
    ui->ShowNewBest(newBest);
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->RunEnded();
    // The run's earnings reach the save now, not only at the next pause or quit.
    save_M->SaveProgress();
}

bool GameManager::RaiseBests() {
    bool newBest = false;
    if (blocksRanScore > blocksRanHighScore) {
        newBest = true;
        blocksRanHighScore = blocksRanScore;
        SetText(blocksRanScoreText, std::to_string(blocksRanHighScore) + "m");
        Log("New Distance Highscore!");
        StoreInt("blocksRanHighScore", blocksRanHighScore);
    }
    if (score > highScore) {
        highScore = score;
        SetText(highScoreText, std::to_string(highScore) + "s");
        StoreInt("highScore", highScore);
        Log("New Time Highscore!");
        newBest = true;
    }
    return newBest;
}

void GameManager::GameOver() {
    totalHearts = 3;
    UpdateResources();
    ui->TriggerStartTextAnim("START");
    ui->_HideCanvas(ui->canvasBottom);
    if (animal_M->barnUnlocked) ui->_ShowCanvas(ui->canvasBarnPicker);
    ui->_ShowCanvas(ui->canvasTop);
    playAgainPosition.Reset();
    lvl_M->RestartLevels();
    // A chaser stopped at the death would stay for good: the next run's spawn never replaces a live
    // one, and after a continue it would catch the new run at the start line.
    _DeleteChaser();
    ReturnRunnerToStart();
    score = 0;
    SetText(ui->scoreNumber, "0s");
    startScreen = true;
    deathScreen = false;
    gameOver = false;
    if (AdManager* ads = AdManager::MyInstance(scene())) ads->OpenInterstitialPanel();
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->ReturnedToStart();
    save_M->SaveProgress();
}

void GameManager::ReturnRunnerToStart() {
    if (!player) return;  // the runner is being replaced
    player->moving = false;
    player->anim->SetTrigger("Respawn");
    Log("You Lose");
    player->anim->SetBool("Run", false);
    const engine::Vec3 spawn = startPosition->Position();
    player->gameObject().SetPosition({spawn.x, spawn.y, 0.0f});
    Log("Moving back to spawn");
}

void GameManager::PlayAgain() {
    if (AdManager* ads = AdManager::MyInstance(scene())) ads->extraLife = true;
}

void GameManager::StartReplay() { StartCoroutine(Replay()); }

engine::Coroutine GameManager::Replay() {
    if (AdManager* ads = AdManager::MyInstance(scene())) ads->numberCurrentForRewardedClicked += 1;
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->ContinueUsed();
    PrepareReplay();
    countdownObject->SetActive(true);
    AudioManager::PlayEffect(scene(), SoundId::Countdown);
    SetText(replayCountdown, "3");
    co_await engine::WaitForSeconds(1.0f);
    SetText(replayCountdown, "2");
    co_await engine::WaitForSeconds(1.0f);
    SetText(replayCountdown, "1");
    co_await engine::WaitForSeconds(1.0f);
    countdownObject->SetActive(false);
    ResumeAfterCountdown();
    co_await engine::NextFrame();
}

void GameManager::PrepareReplay() {
    if (player) {
        if (player->anim) {
            player->anim->SetBool("Run", false);
            player->anim->SetTrigger("Respawn");
        }
        // No checkpoint reached since the last game over: the run continues from the start
        // position, the one place known to be safe (where it fell may be a hole).
        const engine::GameObject& from = playAgainPosition ? *playAgainPosition : *startPosition;
        const engine::Vec3 at = from.Position();
        player->gameObject().SetPosition({at.x, at.y + 0.05f, 0.0f});
        if (!playAgainPosition) Log("Replay: no checkpoint reached, continuing from the start position");
    }
    enemyToDelete.Reset(scene().FindWithTag("Chaser"));
    if (enemyToDelete && player && player->maxDistancePoint)
        enemyToDelete->SetPosition(player->maxDistancePoint->Position());
}

void GameManager::ResumeAfterCountdown() {
    if (player && player->rb) player->rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    _StartCounter(true);
    ResumeChaser();
    if (player) {
        player->anim->SetBool("Run", true);
        player->moving = true;
    }
    Log("You play again");
    startScreen = false;
    deathScreen = false;
    gameOver = false;
    save_M->_ToggleUserAds(false);
}

void GameManager::PanelOff(engine::Ref<engine::Panel> panel) {
    Log("PANEL OFF: " + panel->gameObject().name);
    panel->opacity = 0.0f;
    panel->blocksInput = false;
}

void GameManager::PanelOn(engine::Ref<engine::Panel> panel) {
    Log("PANEL ON: " + panel->gameObject().name);
    panel->opacity = 1.0f;
    panel->blocksInput = true;
}

void GameManager::Ability() { pressedAbilityButton = true; }

void GameManager::StoreInt(const std::string& key, int value) {
    if (engine::PreferencesStore* prefs = scene().services().prefs) prefs->SetInt(key, value);
}

GameManager& AddHub(engine::GameObject& object) { return object.AddComponent<GameManager>(); }

HubFaces::HubFaces(GameManager* hub) : runState(hub), ledger(hub), progress(hub), selection(hub), developerMode(hub) {}

void GameManager::RegisterOperation(engine::Scene& scene, const std::string& name, Operation op) {
    scene.operations().Register("GameManager." + name, [&scene, op = std::move(op)](const std::string& argument) {
        if (GameManager* gm = MyInstance(scene)) op(*gm, argument);
    });
}

void RegisterHubOperations(engine::Scene& scene) {
    auto on = [&scene](const std::string& name, GameManager::Operation op) {
        GameManager::RegisterOperation(scene, name, std::move(op));
    };
    on("GameStart", [](GameManager& gm, const std::string&) { gm.GameStart(); });
    on("GameOver", [](GameManager& gm, const std::string&) { gm.GameOver(); });
    on("PlayAgain", [](GameManager& gm, const std::string&) { gm.PlayAgain(); });
    on("_DeathNow", [](GameManager& gm, const std::string&) { gm._DeathNow(); });
    on("Ability", [](GameManager& gm, const std::string&) { gm.Ability(); });
    on("_DeleteChaser", [](GameManager& gm, const std::string&) { gm._DeleteChaser(); });
    on("_SetTimeScale", [&scene](GameManager& gm, const std::string& argument) {
        if (const std::optional<int> zeroOne = ParseInt(argument))
            gm._SetTimeScale(*zeroOne);
        else
            scene.log().Write("UI: GameManager._SetTimeScale needs 0 or 1, got '" + argument + "'");
    });
    on("PanelOff", [&scene](GameManager& gm, const std::string& argument) {
        if (auto* panel = NamedComponent<engine::Panel>(scene, "GameManager.PanelOff", argument)) gm.PanelOff(panel);
    });
    on("PanelOn", [&scene](GameManager& gm, const std::string& argument) {
        if (auto* panel = NamedComponent<engine::Panel>(scene, "GameManager.PanelOn", argument)) gm.PanelOn(panel);
    });
}

}  // namespace game
