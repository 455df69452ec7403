#pragma once
// The animal roster and its unlock record, the runner now in the scene, the entry its run statistics
// go to, and the barn. On creation it fills the roster and brings back the last runner.

#include <array>
#include <string>
#include <vector>

#include "game/collection/AnimalBools.h"
#include "game/collection/IndexGroup.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AnimalPicture;
class Index;
class IndexPicker;

/// Owns the roster and the runner now in the scene.
class AnimalManager : public engine::Component {
public:
    /// Stored key of the last runner's animal name.
    static constexpr const char* kLastRunnerKey = "lastRunner";
    /// The last runner when none is stored.
    static constexpr const char* kDefaultRunnerName = "Chicken";
    /// Stored key of the all-unlocked flag.
    static constexpr const char* kAllUnlockedKey = "allUnlocked";
    /// Seconds from the first barn check to the manager's first frame, and between checks.
    static constexpr float kBarnCheckDelay = 1.0f;
    /// Seconds between barn checks.
    static constexpr float kBarnCheckPeriod = 15.0f;

    /// The roster: every entry of the scene, in the fixed scene order the statistics are stored by.
    std::vector<AnimalPicture*> animals;
    /// Entries still locked; rebuilt by the box shop and the ad rewards before they draw an animal.
    std::vector<AnimalPicture*> animalsNormalLocked;
    /// Unlocked entries ordered by name; rebuilt by GetAllUnlocked.
    std::vector<AnimalPicture*> animalsUnlocked;
    /// Cycling position in animalsUnlocked; 0 from the first frame of every launch.
    int currentPicked = 1;
    /// Animal name of the runner last chosen (brought back at start-up).
    std::string lastRunner;
    /// Roster entry of the current runner; run statistics are added to it.
    engine::Ref<AnimalPicture> currentAnimalPicture;
    /// A scored run starts: the current runner's entry counts one run more.
    void OnRunStart();
    /// The entry shown in the statistics panel.
    engine::Ref<AnimalPicture> currentStatPicture;
    /// Runner cloned at start-up when the stored runner name matches no entry.
    const engine::Template* defaultTemplate = nullptr;
    /// The runner clone now in the scene.
    engine::Ref<engine::GameObject> activeAnimal;
    /// How many animals are unlocked.
    int numberUnlocked = 0;
    /// Set once the unlock count reaches the roster size minus one.
    bool allUnlocked = false;
    /// The unlock record.
    AnimalBools ANIMALPICKS;
    /// The favourites, in roster order at load and then in the order of favouriting.
    std::vector<AnimalPicture*> favoritedAnimals;
    /// The most favourites allowed.
    int maxFavourites = 10;
    /// Shows the favourites count out of maxFavourites.
    engine::Ref<engine::UIText> indexFavouriteText;
    /// The marker of the statistics panel shown while its animal is a favourite.
    engine::Ref<engine::GameObject> favouritedImage;

    /// Every group picker of the scene, gathered before the first frame.
    std::vector<IndexPicker*> animalIndexPickers;
    /// The roster in book order (by name).
    std::vector<AnimalPicture*> animalIndexes;
    /// The template of a book entry.
    const engine::Template* indexTemplate = nullptr;
    /// The container of the entry being built.
    engine::Ref<engine::GameObject> indexParent;
    /// The group containers of the book, and the favourites container.
    engine::Ref<engine::GameObject> indexUnreal;
    engine::Ref<engine::GameObject> indexMagicalMisfits;
    engine::Ref<engine::GameObject> indexCluckinChaos;
    engine::Ref<engine::GameObject> indexClassics;
    engine::Ref<engine::GameObject> indexForestFriends;
    engine::Ref<engine::GameObject> indexPrimePicks;
    engine::Ref<engine::GameObject> indexTinyAndAdorable;
    engine::Ref<engine::GameObject> indexSafariSquad;
    engine::Ref<engine::GameObject> indexSlimeAndScale;
    engine::Ref<engine::GameObject> indexTheOddLot;
    engine::Ref<engine::GameObject> indexFavorites;
    /// The 86 group entries and the 86 favourites-page entries, in book order.
    std::vector<Index*> allIndexList;
    std::vector<Index*> allFavoriteIndexList;
    /// Overall book progress: "n/size", its bar, and the count.
    engine::Ref<engine::UIText> maxIndexProgressText;
    engine::Ref<engine::UIImage> imageMaxIndexProgress;
    int currentMaxIndexProgress = 0;
    /// The four animals whose book entries, pressed in order, open the developer panel.
    std::array<Animal, 4> developerSequence{};

    /// The statistics panel's animation: triggers "OPEN", "CLOSE", "CHANGED", flag "FAV".
    engine::Ref<engine::Animator> statAnimator;
    /// The statistics panel's picture, name and four totals.
    engine::Ref<engine::UIImage> statAnimalImage;
    engine::Ref<engine::UIText> statNameText;
    engine::Ref<engine::UIText> statRunsText;
    engine::Ref<engine::UIText> statCoinsText;
    engine::Ref<engine::UIText> statTimeText;
    engine::Ref<engine::UIText> statDistanceText;
    /// The four totals as bars against the roster's highest total of each kind.
    engine::Ref<engine::UIImage> statRunsBar;
    engine::Ref<engine::UIImage> statCoinsBar;
    engine::Ref<engine::UIImage> statTimeBar;
    engine::Ref<engine::UIImage> statDistanceBar;
    /// The notice a locked animal's book entry opens: what the animal is and how to get it.
    engine::Ref<engine::Panel> lockedAnimalPanel;
    engine::Ref<engine::UIImage> lockedAnimalPicture;
    engine::Ref<engine::UIText> lockedAnimalName;
    engine::Ref<engine::UIText> lockedAnimalHow;
    /// Tag of the barn object in the start-screen scenery.
    static constexpr const char* kBarnTag = "Miscellaneous/Barn";
    /// The barn object, looked up by its tag.
    engine::Ref<engine::GameObject> barnObject;
    /// The closed-barn picture.
    engine::SpritePtr barnClosed;
    /// The barn's animation ("OPEN", "RESET", flag "ARROW").
    engine::Ref<engine::Animator> barnAnim;
    /// The barn is open.
    bool barnUnlocked = false;

    /// Fills the roster and brings back the last runner.
    void Awake() override;
    /// Resets the cycling position and looks the barn up.
    void Start() override;
    /// Starts the repeated barn check while the barn is closed.
    void Update() override;

    /// Copies every flag of the unlock record to its entry and recounts numberUnlocked.
    void LoadPics();
    /// Copies one flag to one entry, counting it when set.
    void LoadUnlocked(bool animalBool, AnimalPicture& animPic);
    /// Sets allUnlocked once the count reaches the roster size minus one; never clears it.
    void CheckIfAllAnimalsUnlocked();
    /// Rebuilds animalsUnlocked: the unlocked entries, ordered by name.
    void GetAllUnlocked();
    /// The unlocked entries of a roster, ordered by name (dictionary order; equal names keep roster order).
    static std::vector<AnimalPicture*> UnlockedByName(const std::vector<AnimalPicture*>& roster);
    /// Entries in dictionary order of their names; equal names keep their order.
    static std::vector<AnimalPicture*> ByName(std::vector<AnimalPicture*> entries);
    /// The roster size minus one: the count at which every animal counts as unlocked.
    int AllUnlockedCount() const;

    /// Writes every unlock flag to the store.
    void SaveAnimals();
    /// Reads every unlock flag and copies them to the roster.
    void LoadAnimals();
    /// Deletes the unlock keys, locks every animal but Chicken, runs Chicken and clears the statistics.
    void ResetAnimals();
    /// In developer mode, logs every unlock flag under a heading.
    void CheckAnimalsConsole(const std::string& savedOrLoaded);
    /// The unlock report CheckAnimalsConsole logs.
    std::string AnimalsConsoleReport(const std::string& savedOrLoaded) const;

    /// Builds the 86 group entries of the book, in name order within each container.
    void InstantiateIndexes();
    /// Builds the 86 favourites-page entries; only the favourites' copies are shown.
    void InstantiateInFavourites();
    /// Refreshes tint, star and frame of every group entry (a locked entry only gets its tint).
    void _UpdateIndex();
    /// Refreshes every group picker's count.
    void _UpdateAllIndexes();
    /// Refreshes the overall count and its bar.
    void _UpdateMasterProgress();
    /// Marks or unmarks the animal of the statistics panel as a favourite, up to maxFavourites.
    void _Favourited();

    /// Writes the statistics record of every roster entry.
    void SaveStats();
    /// Shows an entry in the statistics panel and opens it.
    void ShowStats(AnimalPicture& entry);
    /// Closes the statistics panel.
    void _CloseStats();
    /// Shows a locked animal's silhouette and name and how it is got: its shop price, or the boxes.
    void ShowLocked(const AnimalPicture& entry, const std::string& shownName);
    /// The line that says how a locked animal is got, in the player's language.
    std::string HowToGet(const AnimalPicture& entry) const;
    /// A total against the highest of its kind in the roster, 0 to 1 (0 while the highest is 0).
    static float StatBarFraction(int total, int highest);

    /// The barn check: on the start screen, opens the barn once two animals are unlocked.
    void CheckForBarnDoors();
    /// Opens the barn and shows its panel.
    void BarnOpenDoors();
    /// Sets the barn's arrow hint while its panel is fully shown.
    void BarnArrows();
    /// Closes the barn and hides its panel.
    void ResetBarn();

private:
    /// Brings back the runner stored under "lastRunner" (or the default runner).
    void RecallLastRunner();
    /// Looks the barn up by its tag when it is not known yet.
    void FindBarn();
    /// The group container of a group (the favourites container for Favourites).
    engine::Ref<engine::GameObject> ContainerOf(IndexGroup group) const;
    /// Clones one book entry of an entry into indexParent.
    Index& CloneIndex(AnimalPicture& entry, const char* prefix);
    /// The favourites-page entry of an animal.
    Index* FavouriteIndexOf(Animal animal) const;
    /// Fills the statistics panel's bars.
    void ShowStatBars(const AnimalPicture& entry);
};

}  // namespace game
