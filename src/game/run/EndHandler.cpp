// The run summary's count-up. The frame step and the stopping sequence both run on scaled time, so
// the count reaches its end in the frame the sequence's wait ends.

#include "game/run/EndHandler.h"

#include <algorithm>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"
#include "game/hub/RunState.h"
#include "game/run/EndManager.h"
#include "game/world/LevelManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// One row of the count-up: the counter, the value it counts to, its text and how the text reads.
struct CountRow {
    int& counter;
    int target;
    engine::UIText* text;
    const char* suffix;
};

}  // namespace

void EndHandler::Update() {
    if (!startCounting) return;  // only while the summary counts up
    lerp += scene().time().DeltaTime() / duration;
    ShowProgress(std::clamp(lerp, 0.0f, 1.0f));
}

void EndHandler::_CountCoins() {
    startCounting = true;
    maxCount = end_M->roundCoinsCollected;
    StartCoroutine(StopCounting());
}

engine::Coroutine EndHandler::StopCounting() {
    co_await engine::WaitForSeconds(duration);
    DoneCounting();
}

void EndHandler::DoneCounting() {
    // Summed frame times can fall a hair short of the whole duration; the last numbers shown are
    // always the full values.
    if (startCounting) ShowProgress(1.0f);
    startCounting = false;
    lerp = 0.0f;
    if (scene().Single<LevelManager>()->InLevelTest()) return;
    AnimalPicture* pic = scene().Single<AnimalManager>()->currentAnimalPicture.Get();
    if (!pic) {
        Log("END: no roster entry for the active runner; the run is not added to any statistics");
        return;
    }
    pic->coinsEarned = AnimalStatsStore::AddToTotal(pic->coinsEarned, end_M->roundTotalCoinsCollected);
    pic->timeRan = AnimalStatsStore::AddToTotal(pic->timeRan, runState->score);
    pic->distanceRan = AnimalStatsStore::AddToTotal(pic->distanceRan, runState->blocksRanScore);
}

void EndHandler::ShowProgress(float t) {
    const EndManager& end = *end_M;
    const CountRow rows[] = {
        {dummyCounter, end.roundCoinsCollected, end.roundCoinsNumber.Get(), ""},
        {dummyCounter2, end.roundDiamondsCollected, end.roundDiamondsNumber.Get(), ""},
        {dummyCounter3, end.roundHeartsCollected, end.roundHeartsNumber.Get(), ""},
        {dummyCounter4, end.roundGoldHeartsCollected, end.roundGoldHeartsNumber.Get(), ""},
        {dummyCounter5, end.roundAnimalGoodsCollected, end.roundAnimalGoodsNumber.Get(), ""},
        {dummyCounter6, end.roundGoldAnimalGoodsCollected, end.roundGoldAnimalGoodsNumber.Get(), ""},
        {dummyCounter7, end.roundTotalCoinsCollected, end.roundTotalCoinsNumber.Get(), ""},
        {dummyCounter8, runState->score, end.roundTotalTimeNumber.Get(), "s"},
        {dummyCounter9, runState->blocksRanScore, end.roundTotalDistanceNumber.Get(), "m"},
    };
    for (const CountRow& row : rows) {
        row.counter = static_cast<int>(t * static_cast<float>(row.target));
        row.text->SetText(std::to_string(row.counter) + row.suffix);
    }
    // A level test has no scored time or distance to show.
    if (scene().Single<LevelManager>()->InLevelTest()) {
        end.roundTotalTimeNumber->SetText("-");
        end.roundTotalDistanceNumber->SetText("-");
    }
}

}  // namespace game
