// The statistics panel: an animal's picture, name and four totals, each also a bar measured against
// the highest total of its kind in the roster, so a glance tells how this animal compares.

#include <algorithm>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"
#include "platform/animation/Animator.h"

namespace game {

void AnimalManager::SaveStats() { AnimalStatsStore::SaveStats(*this); }

// Raises the run count in memory only; it reaches the store with the next SaveStats. AddToTotal
// holds a count already at the largest int where it is. currentAnimalPicture must be set before
// the call.
void AnimalManager::OnRunStart() {
    currentAnimalPicture->totalRuns = AnimalStatsStore::AddToTotal(currentAnimalPicture->totalRuns, 1);
}

void AnimalManager::ShowStats(AnimalPicture& entry) {
    favouritedImage->SetActive(entry.favorited);
    statAnimator->SetBool("FAV", entry.favorited);
    // This is the entry _Favourited will act on. _CloseStats leaves it set, so it stays the last
    // one shown.
    currentStatPicture = &entry;
    statAnimator->SetTrigger("OPEN");
    statRunsText->SetText(std::to_string(entry.totalRuns));
    statCoinsText->SetText(std::to_string(entry.coinsEarned));
    statTimeText->SetText(std::to_string(entry.timeRan));
    statDistanceText->SetText(std::to_string(entry.distanceRan));
    statAnimalImage->sprite = entry.gameplaySprite;
    ShowStatBars(entry);
}

void AnimalManager::_CloseStats() { statAnimator->SetTrigger("CLOSE"); }

// Casting before dividing keeps the fraction: 50 of 200 gives 0.25, where integer division would
// give 0. A highest of zero, as when no animal has run yet, returns an empty bar instead of
// dividing by zero.
float AnimalManager::StatBarFraction(int total, int highest) {
    if (highest <= 0) return 0.0f;
    return std::clamp(static_cast<float>(total) / static_cast<float>(highest), 0.0f, 1.0f);
}

// The four maxima are found afresh on each call, over locked entries too, so no stored maximum can
// go stale. They are independent: the bars may be measured against four different animals. With 3
// runs against a roster best of 12, the runs bar fills to 0.25.
void AnimalManager::ShowStatBars(const AnimalPicture& entry) {
    int runs = 0, coins = 0, time = 0, distance = 0;
    for (const AnimalPicture* other : animals) {
        runs = std::max(runs, other->totalRuns);
        coins = std::max(coins, other->coinsEarned);
        time = std::max(time, other->timeRan);
        distance = std::max(distance, other->distanceRan);
    }
    statRunsBar->fillAmount = StatBarFraction(entry.totalRuns, runs);
    statCoinsBar->fillAmount = StatBarFraction(entry.coinsEarned, coins);
    statTimeBar->fillAmount = StatBarFraction(entry.timeRan, time);
    statDistanceBar->fillAmount = StatBarFraction(entry.distanceRan, distance);
}

}  // namespace game
