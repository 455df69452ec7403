/*
 * Adds five sections to a state dump as JSON: the game's counters and flags, the runner, the
 * chaser, the course and the texts of the interface. Each section is a callback that looks up its
 * objects when it is called, so it gives the state of that moment even if they were made or
 * replaced after registration. A section whose object is not found is null, except the texts,
 * which then simply have fewer keys.
 */
#include "scene/GameDump.h"

#include "game/collection/AnimalManager.h"
#include "game/run/EndManager.h"
#include "game/run/Enemy.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "game/presentation/UIManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"
#include "sim/StateDump.h"

namespace scene {

namespace {

using nlohmann::json;

// A list of pairs that each begin with a string becomes a JSON object, not an array of arrays; the
// sections below rely on the same rule.
json Vec3Json(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

json GameSection(engine::Scene& scene) {
    game::GameManager* gm = scene.FindObjectOfType<game::GameManager>(true);
    if (!gm) return nullptr;
    // Keys repeat the field names letter for letter, so whatever reads the dump has to use the
    // same spelling. The play-again position is reduced to whether it is set, and timeScale comes
    // from the scene's clock, not from the manager.
    return {{"_playAds", gm->_playAds},
            {"_playInsterstitialAds", gm->_playInsterstitialAds},
            {"pickScreen", gm->pickScreen},
            {"startScreen", gm->startScreen},
            {"deathScreen", gm->deathScreen},
            {"gameOver", gm->gameOver},
            {"pressedAbilityButton", gm->pressedAbilityButton},
            {"alltimeDeaths", gm->alltimeDeaths},
            {"enemySpawnTime", gm->enemySpawnTime},
            {"playerSneak", gm->playerSneak},
            {"teleported", gm->teleported},
            {"timeSinceLastClick", gm->timeSinceLastClick},
            {"timeToShowEnemy", gm->timeToShowEnemy},
            {"recordScore", gm->recordScore},
            {"score", gm->score},
            {"blocksRanScore", gm->blocksRanScore},
            {"blocksRanHighScore", gm->blocksRanHighScore},
            {"highScore", gm->highScore},
            {"totalCoins", gm->totalCoins},
            {"totalHearts", gm->totalHearts},
            {"totalDiamonds", gm->totalDiamonds},
            {"maxHearts", gm->maxHearts},
            {"hasPlayAgainPosition", static_cast<bool>(gm->playAgainPosition)},
            {"timeScale", scene.time().TimeScale()}};
}

json RunnerSection(engine::Scene& scene) {
    game::Player* p = game::Player::MyInstance(scene);
    if (!p) return nullptr;
    const engine::Vec3 at = p->gameObject().Position();
    return {{"name", p->gameObject().name}, {"x", at.x},           {"y", at.y},
            {"moving", p->moving},          {"grounded", p->grounded}, {"falling", p->falling},
            {"animalChosen", static_cast<int>(p->animalChosen)}};
}

json ChaserSection(engine::Scene& scene) {
    // Searched without the flag for inactive objects that the manager lookups pass, so the section
    // is null while no chaser is active.
    game::Enemy* e = scene.FindObjectOfType<game::Enemy>();
    if (!e) return nullptr;
    const engine::Vec3 at = e->gameObject().Position();
    return {{"x", at.x}, {"y", at.y}, {"canMove", e->canMove}, {"distanceFromPlayer", e->distanceFromPlayer}};
}

json LevelSection(engine::Scene& scene) {
    game::LevelManager* lvl = scene.FindObjectOfType<game::LevelManager>(true);
    if (!lvl) return nullptr;
    // Made an array explicitly, since a default json value is null and would be written as null
    // when no chunk is live.
    json live = json::array();
    // Empty references are skipped, and liveChunkCount counts what remains: five entries with one
    // of them empty give 4.
    for (const auto& chunk : lvl->LevelsToRecycle)
        if (chunk) live.push_back(chunk->name);
    return {{"chunksPlaced", lvl->chunksPlaced},
            {"liveChunkCount", live.size()},
            {"liveChunks", live},
            {"lastEndPosition", Vec3Json(lvl->lastEndPosition)},
            {"testingLevel", lvl->testingLevel},
            {"recyclingEverything", lvl->recyclingEverything},
            {"continuedLevel", lvl->continuedLevel}};
}

// Keeps two cases apart: a reference that is not set gives null, while a text that exists but is
// blank gives an empty string.
void PutText(json& out, const char* name, const engine::Ref<engine::UIText>& text) {
    out[name] = text ? json(text->text) : json(nullptr);
}

json TextsSection(engine::Scene& scene) {
    // Starts as an object so that the section is still an object, with no keys, when none of the
    // three managers exists.
    json out = json::object();
    if (auto* gm = scene.FindObjectOfType<game::GameManager>(true)) {
        PutText(out, "highScoreText", gm->highScoreText);
        PutText(out, "blocksRanScoreText", gm->blocksRanScoreText);
        PutText(out, "currentBlocksRanScoreText", gm->currentBlocksRanScoreText);
        PutText(out, "replayCountdown", gm->replayCountdown);
    }
    if (auto* ui = scene.FindObjectOfType<game::UIManager>(true)) {
        PutText(out, "coinNumber", ui->coinNumber);
        PutText(out, "heartNumber", ui->heartNumber);
        PutText(out, "diamondNumber", ui->diamondNumber);
        PutText(out, "scoreNumber", ui->scoreNumber);
        PutText(out, "shopCoinNumber", ui->shopCoinNumber);
        PutText(out, "shopDiamondNumber", ui->shopDiamondNumber);
        PutText(out, "gameoverTitleText", ui->gameoverTitleText);
    }
    if (auto* end = scene.FindObjectOfType<game::EndManager>(true)) {
        PutText(out, "roundTotalCoinsNumber", end->roundTotalCoinsNumber);
    }
    return out;
}

}  // namespace

// The callbacks hold the scene by reference and run later, so the scene must outlive the dump's
// use of them.
void AddGameDumpSections(engine::Scene& scene, sim::StateDump& dump) {
    dump.AddSection("game", [&scene] { return GameSection(scene); });
    dump.AddSection("runner", [&scene] { return RunnerSection(scene); });
    dump.AddSection("chaser", [&scene] { return ChaserSection(scene); });
    dump.AddSection("level", [&scene] { return LevelSection(scene); });
    dump.AddSection("texts", [&scene] { return TextsSection(scene); });
}

}  // namespace scene
