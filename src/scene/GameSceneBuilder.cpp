#include "scene/GameSceneBuilder.h"

#include <algorithm>
#include <optional>

#include "game/access/AccessSettings.h"
#include "game/access/ControlBindings.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/hub/RunState.h"
#include "game/persistence/DisplaySettings.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/NamedSounds.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/HubAccess.h"
#include "game/run/PauseMenu.h"
#include "game/runner/AbilityControl.h"
#include "game/runner/Player.h"
#include "game/world/CameraFollow.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "game/world/ThemeBackdrop.h"
#include "game/world/ThemeSeams.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/GameContent.h"
#include "scene/GameOperations.h"
#include "scene/SceneWiring.h"
#include "scene/WiringCheck.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/animals/AnimalNames.h"
#include "scene/book/BookBuilder.h"
#include "scene/book/BookContent.h"
#include "scene/daily/DailyBuilder.h"
#include "scene/dev/DeveloperScreens.h"
#include "scene/economy/EconomyBuilder.h"
#include "scene/economy/RewardBoxTemplate.h"
#include "scene/missions/MissionsBuilder.h"
#include "scene/runner/ChaserTemplate.h"
#include "scene/runner/RunnerTemplate.h"
#include "scene/settings/SettingsBuilder.h"
#include "scene/ui/UIFieldBinder.h"
#include "scene/ui/UILayoutBuilder.h"
#include "scene/ui/UILayoutLoader.h"
#include "scene/world/BackdropBuilder.h"
#include "scene/world/BarnBuilder.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/DifficultyBuilder.h"
#include "scene/world/Layers.h"
#include "scene/world/SeamBuilder.h"

namespace scene {

namespace {

// Where runs begin: just before the start chunk's first checkpoint, a little above its ground
// (surface at y = 0), so the first continue point is reached at once.
constexpr engine::Vec3 kStartPosition{0.72f, 0.2f, 0.0f};
const engine::Color kSky = engine::Color::FromHex(0x8FD3F4);

// What the collectible slots pay and how often they turn special (chances on the 1 to 99 scale).
constexpr int kCoinPrice = 1;
constexpr int kNormalGoodsPrice = 5;
constexpr int kGoldenGoodsPrice = 25;
constexpr int kGoldenHeartChance = 10;
constexpr int kDiamondChance = 5;
constexpr int kGoldenGoodsChance = 10;

// The scene's managers as they are made, so the wiring can reach them all: those the shared wiring
// knows, and the content, the markers and the managers only the builder wires.
struct Managers : SceneManagers {
    GameContent* content = nullptr;
    game::DisplaySettings* display = nullptr;
    game::ControlBindings* controls = nullptr;
    game::AccessSettings* access = nullptr;
    game::AudioManager* audio = nullptr;
    engine::GameObject* startPosition = nullptr;
    engine::GameObject* playerParent = nullptr;
    engine::GameObject* mapParent = nullptr;
    engine::GameObject* camera = nullptr;
};

// Puts each manager on an object of its own. T is made without arguments, so whatever a manager
// needs from others is set later by the wiring.
template <class T>
T& MakeManager(engine::Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
}

// Builds the whole scene inside one Instantiate and wires it.
class GameSceneAssembly {
public:
    GameSceneAssembly(engine::Scene& scene, WorldTemplates world, std::vector<UILayoutDef> layouts,
                      AnimalCatalog catalog, BookContent book, const GameSceneOptions& options,
                      std::vector<engine::ContentError>& errors)
        : scene_(scene),
          world_(std::move(world)),
          layouts_(std::move(layouts)),
          catalog_(std::move(catalog)),
          book_(std::move(book)),
          options_(options),
          errors_(errors),
          economyContent_(EconomyContent::Load(options.contentDir, errors)),
          adsContent_(AdsContent::Load(options.contentDir, errors)),
          difficulty_(scene, options.contentDir, errors) {}

    void Build(engine::GameObject& root) {
        MakeContent(root);
        m_.save = &MakeManager<game::SaveManager>(scene_, "SaveManager");
        m_.settings = &MakeManager<game::SettingsManager>(scene_, "SettingsManager");
        m_.display = &MakeManager<game::DisplaySettings>(scene_, "DisplaySettings");
        m_.controls = &MakeManager<game::ControlBindings>(scene_, "ControlBindings");
        m_.access = &MakeManager<game::AccessSettings>(scene_, "AccessSettings");
        MakeRoster();
        MakeMarkers();
        m_.collectibles = &MakeManager<game::CollectibleManager>(scene_, "CollectibleManager");
        m_.hub = &game::AddHub(scene_.CreateObject("GameManager"));
        m_.ui = &MakeManager<game::UIManager>(scene_, "UIManager");
        m_.end = &MakeManager<game::EndManager>(scene_, "EndManager");
        m_.endHandler = &MakeManager<game::EndHandler>(scene_, "EndHandler");
        m_.ads = &MakeManager<game::AdManager>(scene_, "AdManager");
        economy_.emplace(scene_, m_.content->art, economyContent_, adsContent_, errors_);
        m_.shop = &economy_->MakeShop();
        m_.audio = &MakeManager<game::AudioManager>(scene_, "AudioManager");
        m_.pause = &MakeManager<game::PauseMenu>(scene_, "PauseMenu");
        m_.abilities = &MakeManager<game::AbilityControl>(scene_, "AbilityControl");
        m_.languages = &MakeManager<game::LocalizationManager>(scene_, "LocalizationManager");
        MakeCamera();
        const UIElementIndex elements = UILayoutBuilder(scene_, m_.content->art).Build(layouts_);
        MakeBook(elements);
        if (!BuildMissionBoard(scene_, options_.contentDir, elements, m_.content->art, errors_)) incomplete_ = true;
        if (!DailyBuilder::Build(scene_, options_.contentVersion, elements,
                                 (options_.contentDir / UILayoutLoader::kFolder).string(), errors_))
            incomplete_ = true;
        DeveloperScreens::StartPatterns(elements);
        // The streamer comes last: its Awake lays the course, after everything it reaches exists.
        m_.levels = &MakeManager<game::LevelManager>(scene_, "LevelManager");
        difficulty_.Make(m_.content->world.levelGrades);
        WireManagers();
        WireScreens(elements);
        difficulty_.Wire(elements);
        m_.content->rewardBox = MakeRewardBoxTemplate(m_.content->art);
        economy_->Wire(elements, *m_.ui, *m_.animals, *m_.ads, *m_.save, m_.content->rewardBox);
        CheckWiring();
        if (incomplete_) LeaveAsleep();
    }

private:
    // A scene with a wire or an interface element missing is only built to say what is missing (the
    // game refuses such content): nothing in it wakes, so no component meets the gap.
    void LeaveAsleep() {
        // Switching off the objects without a parent is enough, as whatever lies below them is
        // then inactive in the hierarchy too.
        for (engine::GameObject* object : scene_.Objects())
            if (!object->Parent()) object->SetActive(false);
    }

    void MakeContent(engine::GameObject& root) {
        m_.content = &root.AddComponent<GameContent>();
        // From here on world_ is spent; later steps such as WireLevels read the templates from the
        // content object.
        m_.content->world = std::move(world_);
        for (const AnimalDef& animal : catalog_.Animals())
            m_.content->runnerDefs.push_back(RunnerFromAnimal(animal, catalog_.RunnerMass()));
        // Without a readable roster the game still runs, with one runner of each ability kind.
        if (catalog_.Animals().empty()) m_.content->runnerDefs = DefaultRunners();
        // Keeps runners[i] the template of runnerDefs[i], a pairing MakeRoster relies on when it
        // walks both by index.
        for (const RunnerDef& def : m_.content->runnerDefs) m_.content->runners.push_back(MakeRunnerTemplate(def));
        m_.content->chaser = MakeChaserTemplate();
        m_.content->bookEntry = BookBuilder::EntryTemplate(m_.content->art);
        m_.content->creditLine = SettingsBuilder::CreditLine();
        m_.content->levelPickerButton = DeveloperScreens::PickerButtonTemplate(m_.content->art);
    }

    // The book's entry template, its group pickers, the developer sequence, and the barn the book's
    // collection opens once a second animal is owned.
    void MakeBook(const UIElementIndex& elements) {
        game::AnimalManager& animals = *m_.animals;
        // An address inside the content component, which therefore has to live as long as the
        // animal manager uses it.
        animals.indexTemplate = &m_.content->bookEntry;
        // Copies exactly kSequenceLength entries, so both sequences must be at least that long.
        for (size_t i = 0; i < BookContent::kSequenceLength; ++i)
            animals.developerSequence[i] = static_cast<game::Animal>(book_.developerSequence[i]);
        BookBuilder::BuildPickers(book_, animals, elements, m_.content->art, errors_);
        BuildBarn(scene_, animals);
    }

    // One entry per animal, in content order (the order the statistics are stored by), each with
    // its runner template, and the unlock record's reference to it. The runner itself is cloned by
    // the animal manager's recall of the last runner when the scene wakes.
    void MakeRoster() {
        m_.animals = &MakeManager<game::AnimalManager>(scene_, "AnimalManager");
        engine::GameObject& roster = scene_.CreateObject("Roster", &m_.animals->gameObject());
        // Comes from the catalog, or from the default runners when the catalog is empty; the loop
        // below has to handle both.
        const std::vector<RunnerDef>& defs = m_.content->runnerDefs;
        for (size_t i = 0; i < defs.size(); ++i) {
            auto& entry = scene_.CreateObject(defs[i].name, &roster).AddComponent<game::AnimalPicture>();
            // Points into the deque of templates, which must not lose or replace entries while the
            // roster is in use.
            entry.animal = &m_.content->runners[i];
            entry.gameplaySprite = defs[i].picture;
            entry.nameEntryId = defs[i].nameEntry;
            // With a loaded catalog, definition i and animal i belong together. With the default
            // runners there are no animals to read, so the type is looked up by name and keeps its
            // default if the name is unknown.
            if (i < catalog_.Animals().size())
                DescribeEntry(entry, catalog_.Animals()[i]);
            else if (const std::optional<int> value = AnimalValueOf(defs[i].name))
                entry.animalType = static_cast<game::Animal>(*value);
            // Has to follow the lines that set animalType, since the type chooses the place in the
            // record. A type without a place there is skipped.
            if (auto* pick = m_.animals->ANIMALPICKS.Pick(entry.animalType)) *pick = entry;
            // The first entry is taken as a fallback and a later one replaces it if its name
            // matches the option. With entries A, B, C and the option C, A is set first and then
            // C; with an unknown name A stays.
            if (defs[i].name == options_.runner || !m_.animals->defaultTemplate)
                m_.animals->defaultTemplate = entry.animal;
        }
        CheckRosterRecord();
    }

    // The catalog holds the type and group as numbers, and they are cast without a range check
    // here, so they must already be valid values of the enums.
    static void DescribeEntry(game::AnimalPicture& entry, const AnimalDef& animal) {
        entry.animalType = static_cast<game::Animal>(animal.animalType);
        entry.animalGroup = static_cast<game::IndexGroup>(animal.animalGroup);
        entry.unlockCost = animal.unlockCost;
    }

    // An animal without an entry can be unlocked but never shown or run.
    void CheckRosterRecord() {
        // A roster that did not load has had its errors reported already.
        if (catalog_.Animals().empty()) return;
        // Animal values count from 1 up to and including kAnimalCount, so 0 is not asked about.
        // The record must have a place for each value in that range, because the result of Pick is
        // dereferenced directly.
        for (int value = 1; value <= game::kAnimalCount; ++value) {
            const auto animal = static_cast<game::Animal>(value);
            if (!*m_.animals->ANIMALPICKS.Pick(animal))
                errors_.push_back(
                    {AnimalCatalog::kFileName, 0, "no roster entry for " + std::string(game::AnimalName(animal))});
        }
    }

    // Empty objects used as fixed points: one marks where runs begin, the other two are handed on
    // as parents, playerParent to the hub and the backdrop and mapParent to the level manager.
    void MakeMarkers() {
        m_.startPosition = &scene_.CreateObject("startPosition", nullptr, kStartPosition);
        m_.playerParent = &scene_.CreateObject("playerParent");
        m_.mapParent = &scene_.CreateObject("mapParent");
    }

    // The follow frames the runner from the first frame on, the view's height from the ground.
    void MakeCamera() {
        m_.camera = &scene_.CreateObject("Main Camera", nullptr, kStartPosition);
        auto& camera = m_.camera->AddComponent<engine::Camera>();
        camera.background = kSky;
        auto& follow = m_.camera->AddComponent<game::CameraFollow>();
        follow.groundLayerMask = GroundMask(scene_);
        follow.runState = game::HubFaces(m_.hub).runState;
        BuildBackdrop(*m_.camera, *m_.playerParent);
    }

    // The managers as the shared wiring knows them.
    const SceneManagers& Wired() const { return m_; }

    void WireManagers() {
        WireHub();
        scene::WireManagers(Wired());
        m_.audio->sounds = game::NamedSounds::SharedTable();
        WireCollectibles();
        WireLevels();
    }

    void WireHub() {
        WireHubObjects(*m_.hub, {.chaser = &m_.content->chaser,
                                 .startPosition = m_.startPosition,
                                 .playerParent = m_.playerParent,
                                 .camera = m_.camera});
    }

    // Every wire the game's code relies on; the managers of screens still to come join this list
    // when they exist.
    void CheckWiring() {
        WiringCheck check("scene");
        CheckManagerWiring(check, Wired(), scene_.services());
        CheckHubObjects(check, *m_.hub);
        check.Require("SettingsManager.creditTemplate", m_.settings->creditTemplate);
        check.Require("SettingsManager.creditParent", m_.settings->creditParent);
        check.RequireSome("SettingsManager.creditedEntries", m_.settings->creditedEntries);
        check.Require("AnimalManager.defaultTemplate", m_.animals->defaultTemplate);
        check.Require("AnimalManager.indexTemplate", m_.animals->indexTemplate);
        check.Require("AnimalManager.barnClosed", static_cast<bool>(m_.animals->barnClosed));
        check.RequireSome("AudioManager.sounds", m_.audio->sounds);
        // The code plays sounds by id; an id whose name the table lacks would play nothing.
        for (game::SoundId id : game::MissingSounds(m_.audio->sounds))
            check.Report(std::string("AudioManager.sounds has no \"") + game::SoundName(id) + "\"");
        check.Require("LevelManager.mapParent", m_.levels->mapParent);
        check.Require("LevelManager.startLevel", m_.levels->startLevel);
        check.Require("LevelManager.endLevelTemplate", m_.levels->endLevelTemplate);
        check.Require("LevelManager.levelPickerTemplate", m_.levels->levelPickerTemplate);
        const auto* backdrop = m_.camera->GetComponentInChildren<game::ThemeBackdrop>(true);
        check.Require("ThemeBackdrop", backdrop);
        if (backdrop) check.Require("ThemeBackdrop.levels", backdrop->levels);
        check.Require("ThemeSeams", m_.levels->gameObject().GetComponent<game::ThemeSeams>());
        const auto* follow = m_.camera->GetComponent<game::CameraFollow>();
        check.Require("CameraFollow", follow);
        if (follow) check.Require("CameraFollow.runState", follow->runState);
        for (const auto& [field, wired] : economy_->Wires()) check.Require(field, wired);
        // Every interface field of the binder's table, the screens' and the other managers'.
        const UIFieldTargets targets = ScreenTargets();
        for (const UIField& field : UIFieldBinder::Fields())
            check.Require(field.Label().c_str(), field.filled(targets));
        for (const auto& [field, wired] : difficulty_.Wires()) check.Require(field, wired);
        for (const engine::ContentError& error : check.Errors()) errors_.push_back(error);
        if (!check.Errors().empty() || !difficulty_.Drawable()) incomplete_ = true;
    }

    // Plain numbers with no link to another manager, which is why CheckWiring has no lines for
    // them. They replace whatever defaults the manager starts with.
    void WireCollectibles() {
        game::CollectibleManager& prices = *m_.collectibles;
        prices.coinPrice = kCoinPrice;
        prices.normalPrice = kNormalGoodsPrice;
        prices.goldenPrice = kGoldenGoodsPrice;
        prices.goldenHeartChance = kGoldenHeartChance;
        prices.diamondChance = kDiamondChance;
        prices.goldenCollectibleChance = kGoldenGoodsChance;
    }

    void WireLevels() {
        game::LevelManager& levels = *m_.levels;
        const WorldTemplates& world = m_.content->world;
        levels.mapParent = m_.mapParent;
        levels.startLevel = world.startLevel;
        levels.Levels = world.Levels;
        levels.LevelGrades = world.levelGrades;
        levels.endLevelTemplate = world.endLevelTemplate;
        levels.levelPickerTemplate = &m_.content->levelPickerButton;
        if (auto* follow = m_.camera->GetComponent<game::CameraFollow>()) follow->levels = m_.levels;
        if (auto* backdrop = m_.camera->GetComponentInChildren<game::ThemeBackdrop>(true)) backdrop->levels = m_.levels;
        if (world.art) BuildThemeSeams(levels, *world.art);
    }

    UIFieldTargets ScreenTargets() const {
        UIFieldTargets targets{m_.ui,     m_.hub,  m_.end,   m_.ads,     m_.settings,
                               m_.levels, m_.save, m_.pause, m_.animals, m_.abilities};
        targets.display = m_.display;
        targets.controls = m_.controls;
        targets.access = m_.access;
        return targets;
    }

    void WireScreens(const UIElementIndex& elements) {
        std::vector<engine::ContentError> unwired;
        UIFieldBinder::Wire(elements, ScreenTargets(), (options_.contentDir / UILayoutLoader::kFolder).string(),
                            unwired);
        // The layout loader has already named most of these, some with a near name added; say each only once.
        for (engine::ContentError& error : unwired)
            if (!AlreadySaid(error.message)) errors_.push_back(std::move(error));
        if (!unwired.empty()) incomplete_ = true;
        // The continue control starts in the form of a scored run, the only kind there is so far.
        if (!incomplete_) m_.ui->_SetGameoverUI("YES");
        SettingsBuilder::Wire(*m_.settings, m_.content->creditLine, elements, options_.contentDir,
                              {economyContent_.numberForPromptOne, economyContent_.numberForPromptTwo}, errors_);
        StartCountUpAfterEntry(elements.Find("canvasGameover"));
    }

    bool AlreadySaid(const std::string& message) const {
        return std::any_of(errors_.begin(), errors_.end(),
                           [&](const engine::ContentError& said) { return said.message.starts_with(message); });
    }

    // The run summary counts up once the game-over panel has finished coming in: an event at the
    // last moment of the panel's entry animation.
    void StartCountUpAfterEntry(engine::GameObject* gameoverPanel) {
        // A missing panel, a panel without an animator and an animator without the state all end
        // in a null entry, and so in the one error below.
        auto* animator = gameoverPanel ? gameoverPanel->GetComponent<engine::Animator>() : nullptr;
        engine::AnimationState* entry = animator ? animator->FindState("Enter") : nullptr;
        if (!entry) {
            // Reported, but incomplete_ is not set: the game can still be played, and only the
            // count-up of the summary is lost.
            errors_.push_back({(options_.contentDir / UILayoutLoader::kFolder).string(), 0,
                               "canvasGameover has no entry animation, so the run summary never counts up"});
            return;
        }
        // Held as a Ref and tested when the event fires, because that happens long after the build
        // and the handler may be gone by then.
        engine::Ref<game::EndHandler> handler(m_.endHandler);
        // The event time is the entry's full length, so an entry of 0.5 seconds starts the count
        // at 0.5. It is read once here, and a later change of the duration would not move the
        // event.
        entry->AddEvent(entry->duration, [handler] {
            if (handler) handler->_CountCoins();
        });
    }

    engine::Scene& scene_;
    WorldTemplates world_;
    std::vector<UILayoutDef> layouts_;
    AnimalCatalog catalog_;
    BookContent book_;
    const GameSceneOptions& options_;
    std::vector<engine::ContentError>& errors_;
    EconomyContent economyContent_;
    AdsContent adsContent_;
    std::optional<EconomyBuilder> economy_;
    DifficultyBuilder difficulty_;
    Managers m_;
    /// A wire or an interface element is missing: the scene is left asleep.
    bool incomplete_ = false;
};

}  // namespace

// Returns the errors of loading and assembly together; an empty list means that no step found
// anything wrong. The scene is filled in either case, so a caller has to look at the list to learn
// whether it can be used.
std::vector<engine::ContentError> BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    std::vector<engine::ContentError> errors;
    // Before the layouts are loaded, since the loader is given the scene's operations to check
    // them against.
    RegisterGameOperations(scene);
    // Before the world templates and the camera are made, so that the layers are defined by the
    // time GroundMask asks for them.
    DefineGameLayers(scene.System<engine::PhysicsWorld>());
    const ChunkLibrary chunks = ChunkLibrary::LoadDirectory(options.contentDir / "chunks", errors);
    std::vector<UILayoutDef> layouts =
        UILayoutLoader::LoadFolder(options.contentDir / UILayoutLoader::kFolder, scene.operations(), errors);
    AnimalCatalog catalog = AnimalCatalog::Load(options.contentDir, errors);
    BookContent book = BookContent::Load(options.contentDir, errors);
    GameSceneAssembly assembly(scene, BuildWorldTemplates(chunks), std::move(layouts), std::move(catalog),
                               std::move(book), options, errors);
    // The callback holds the local assembly by reference, so it has to run before Instantiate
    // returns. It can run only once, because Build moves the world templates out of the assembly.
    scene.Instantiate(engine::Template{"Game", [&assembly](engine::GameObject& root) { assembly.Build(root); }}, {});
    // Logged after the build and not after the loading, because the assembly adds errors of its
    // own to the same list.
    for (const engine::ContentError& error : errors) scene.log().Warn("CONTENT: " + error.ToString());
    return errors;
}

}  // namespace scene
