/*
 * Holds, for each of the 86 animals, a reference to its roster entry and the flag that says
 * whether it is unlocked. Pick and Flag turn an Animal value into the matching member, so callers
 * can loop over the roster instead of naming fields. AnimalManager::LoadPics does this for the
 * values 1 to kAnimalCount, copying each flag to its entry and counting the set ones. The copy
 * runs one way: a flag changed later reaches its entry only when it is copied again, while the
 * list of unlocked animals reads the entries and not the flags.
 */
#pragma once
// The unlock record of the roster: a reference to each animal's entry and each animal's unlock flag.
// The flags are what the store keeps ("unlocked" followed by the animal's name); each entry's
// `unlocked` is a copy of its flag.

#include <array>

#include "game/collection/Animal.h"
#include "platform/scene/Ref.h"

namespace game {

// A forward declaration is enough to declare the references; code that reads an entry's members
// includes AnimalPicture.h itself.
class AnimalPicture;

/// References to the roster entries and their unlock flags, one of each per animal.
struct AnimalBools {
    // The entry of each animal, wired in the scene.
    engine::Ref<AnimalPicture> chickenPick;
    // An unwired reference is empty, which is not the same as Pick returning nullptr. LoadPics
    // calls Get() on Pick's result without testing the pointer, so Pick must return a member for
    // each value from 1 to kAnimalCount. An empty reference is then skipped, and its flag is not
    // counted: three set flags with one entry unwired give numberUnlocked = 2.
    engine::Ref<AnimalPicture> alienPick;
    engine::Ref<AnimalPicture> alienFoodPick;
    engine::Ref<AnimalPicture> alligatorPick;
    engine::Ref<AnimalPicture> alpacaPick;
    engine::Ref<AnimalPicture> armadilloPick;
    // This name and the next have a lower-case second word, unlike unlockedBearGrizzly and
    // unlockedBearPanda, so a flag's name cannot be derived from its reference's by swapping
    // prefix and suffix.
    engine::Ref<AnimalPicture> beargrizzlyPick;
    engine::Ref<AnimalPicture> bearpandaPick;
    engine::Ref<AnimalPicture> beaverPick;
    engine::Ref<AnimalPicture> bullPick;
    engine::Ref<AnimalPicture> capybaraPick;
    engine::Ref<AnimalPicture> catPick;
    engine::Ref<AnimalPicture> catInBoxPick;
    engine::Ref<AnimalPicture> catWingedPick;
    engine::Ref<AnimalPicture> chickenBabyPick;
    engine::Ref<AnimalPicture> chickenBigPick;
    engine::Ref<AnimalPicture> chickenCyborgPick;
    engine::Ref<AnimalPicture> chickenEggPick;
    engine::Ref<AnimalPicture> chickenGhostPick;
    engine::Ref<AnimalPicture> chickenSlimePick;
    engine::Ref<AnimalPicture> chinchillaPick;
    engine::Ref<AnimalPicture> cowPick;
    engine::Ref<AnimalPicture> crabPick;
    engine::Ref<AnimalPicture> crabHermitPick;
    engine::Ref<AnimalPicture> deerPick;
    engine::Ref<AnimalPicture> dinoPick;
    engine::Ref<AnimalPicture> dinoOfflinePick;
    engine::Ref<AnimalPicture> dodoPick;
    engine::Ref<AnimalPicture> dogPick;
    engine::Ref<AnimalPicture> dogAstronautPick;
    engine::Ref<AnimalPicture> duckPick;
    engine::Ref<AnimalPicture> elephantPick;
    engine::Ref<AnimalPicture> emuPick;
    engine::Ref<AnimalPicture> frogPick;
    engine::Ref<AnimalPicture> frogPepePick;
    // The references run alphabetically after Chicken, except that Fox stands after the two frogs.
    // Lookups by Animal value do not depend on this order.
    engine::Ref<AnimalPicture> foxPick;
    engine::Ref<AnimalPicture> furballPick;
    engine::Ref<AnimalPicture> goatPick;
    engine::Ref<AnimalPicture> goatPlonkPick;
    engine::Ref<AnimalPicture> goosePick;
    engine::Ref<AnimalPicture> gooseCanadaPick;
    engine::Ref<AnimalPicture> gooseCanadaExtraPick;
    // Spelled with a small p, while its flag is unlockedGuineaPig.
    engine::Ref<AnimalPicture> guineapigPick;
    engine::Ref<AnimalPicture> hippoPick;
    engine::Ref<AnimalPicture> hogPick;
    engine::Ref<AnimalPicture> horsePick;
    engine::Ref<AnimalPicture> kiwiPick;
    engine::Ref<AnimalPicture> koalaPick;
    engine::Ref<AnimalPicture> kobiPick;
    engine::Ref<AnimalPicture> koraPick;
    engine::Ref<AnimalPicture> lizardPick;
    engine::Ref<AnimalPicture> llamaPick;
    engine::Ref<AnimalPicture> monkeyPick;
    engine::Ref<AnimalPicture> monkeyClownPick;
    engine::Ref<AnimalPicture> monkeyFancyPick;
    engine::Ref<AnimalPicture> mousePick;
    engine::Ref<AnimalPicture> ostrichPick;
    engine::Ref<AnimalPicture> penguinPick;
    engine::Ref<AnimalPicture> pigPick;
    engine::Ref<AnimalPicture> pigBankPick;
    engine::Ref<AnimalPicture> platypusPick;
    engine::Ref<AnimalPicture> porcupinePick;
    engine::Ref<AnimalPicture> quailPick;
    engine::Ref<AnimalPicture> rabbitPick;
    engine::Ref<AnimalPicture> rabbitHeartPick;
    engine::Ref<AnimalPicture> raccoonPick;
    engine::Ref<AnimalPicture> reindeerPick;
    engine::Ref<AnimalPicture> reindeerRudolphPick;
    engine::Ref<AnimalPicture> rhinoPick;
    engine::Ref<AnimalPicture> robotDogPick;
    engine::Ref<AnimalPicture> roosterPick;
    engine::Ref<AnimalPicture> sealPick;
    engine::Ref<AnimalPicture> sheepPick;
    engine::Ref<AnimalPicture> sheepRainbowPick;
    engine::Ref<AnimalPicture> snailPick;
    engine::Ref<AnimalPicture> snakePick;
    engine::Ref<AnimalPicture> snowchickPick;
    engine::Ref<AnimalPicture> squirrelPick;
    engine::Ref<AnimalPicture> squirrelGliderPick;
    engine::Ref<AnimalPicture> stinkyBootPick;
    engine::Ref<AnimalPicture> turkeyPick;
    engine::Ref<AnimalPicture> turtlePick;
    engine::Ref<AnimalPicture> unicornPick;
    engine::Ref<AnimalPicture> wolfPick;
    engine::Ref<AnimalPicture> wombatPick;
    engine::Ref<AnimalPicture> zebraPick;

    // The unlock flags (Chicken's is set at every load and reset).
    bool unlockedChicken = false;
    // The flags follow another order than the references, so the two lists must never be paired by
    // position: Pig is the 2nd flag but the 59th reference, and Alien the 2nd reference but the
    // 69th flag. Pair them through Pick and Flag with the same Animal.
    bool unlockedPig = false;
    bool unlockedDog = false;
    bool unlockedSheep = false;
    bool unlockedRabbit = false;
    bool unlockedCow = false;
    bool unlockedGoat = false;
    bool unlockedCat = false;
    bool unlockedKobi = false;
    bool unlockedKora = false;
    // Hog and Dino stand here against their value order. A loop over rising Animal values, such as
    // the one in LoadPics, reaches Dino first, so code that needs the declared order has to take
    // it from FlagDeclarationOrder.
    bool unlockedHog = false;
    bool unlockedDino = false;
    bool unlockedTurkey = false;
    bool unlockedOstrich = false;
    bool unlockedQuail = false;
    bool unlockedDeer = false;
    bool unlockedBearGrizzly = false;
    bool unlockedBearPanda = false;
    bool unlockedGuineaPig = false;
    bool unlockedMouse = false;
    bool unlockedFox = false;
    bool unlockedPenguin = false;
    bool unlockedTurtle = false;
    bool unlockedHippo = false;
    bool unlockedElephant = false;
    bool unlockedFrog = false;
    bool unlockedCapybara = false;
    bool unlockedHorse = false;
    bool unlockedUnicorn = false;
    bool unlockedLlama = false;
    bool unlockedDuck = false;
    bool unlockedGoose = false;
    bool unlockedBull = false;
    bool unlockedRabbitHeart = false;
    bool unlockedSheepRainbow = false;
    bool unlockedCatInBox = false;
    bool unlockedPlatypus = false;
    bool unlockedPigBank = false;
    bool unlockedSeal = false;
    bool unlockedRhino = false;
    bool unlockedEmu = false;
    bool unlockedDodo = false;
    bool unlockedReindeer = false;
    bool unlockedReindeerRudolph = false;
    bool unlockedSquirrel = false;
    bool unlockedFrogPepe = false;
    bool unlockedArmadillo = false;
    bool unlockedGoatPlonk = false;
    bool unlockedZebra = false;
    bool unlockedChickenGhost = false;
    bool unlockedSnowchick = false;
    bool unlockedDogAstronaut = false;
    bool unlockedSquirrelGlider = false;
    bool unlockedChickenBaby = false;
    bool unlockedChickenEgg = false;
    bool unlockedChickenBig = false;
    bool unlockedAlpaca = false;
    bool unlockedWolf = false;
    bool unlockedWombat = false;
    bool unlockedFurball = false;
    bool unlockedRaccoon = false;
    bool unlockedPorcupine = false;
    bool unlockedChinchilla = false;
    bool unlockedChickenSlime = false;
    bool unlockedKiwi = false;
    bool unlockedKoala = false;
    bool unlockedBeaver = false;
    bool unlockedRooster = false;
    bool unlockedAlien = false;
    bool unlockedStinkyBoot = false;
    bool unlockedAlienFood = false;
    bool unlockedChickenCyborg = false;
    bool unlockedGooseCanada = false;
    bool unlockedGooseCanadaExtra = false;
    bool unlockedRobotDog = false;
    bool unlockedDinoOffline = false;
    bool unlockedLizard = false;
    bool unlockedSnake = false;
    bool unlockedAlligator = false;
    bool unlockedSnail = false;
    bool unlockedCrab = false;
    bool unlockedCrabHermit = false;
    bool unlockedMonkey = false;
    bool unlockedMonkeyClown = false;
    bool unlockedMonkeyFancy = false;
    // A new animal needs a reference and a flag here, a case in both forms of Pick and Flag, and a
    // place in FlagDeclarationOrder, whose array has exactly kAnimalCount elements. It also moves
    // the all-unlocked threshold, which is the roster size minus one: 85 for a roster of 86
    // entries, 86 for one of 87.
    bool unlockedCatWinged = false;

    /// The entry reference of an animal, or nullptr for None.
    engine::Ref<AnimalPicture>* Pick(Animal animal);
    /// The entry reference of an animal, or nullptr for None.
    const engine::Ref<AnimalPicture>* Pick(Animal animal) const;
    /// The unlock flag of an animal, or nullptr for None.
    bool* Flag(Animal animal);
    /// The unlock flag of an animal, or nullptr for None.
    const bool* Flag(Animal animal) const;
    /// The animals in the order their flags are declared (value order, but Hog before Dino).
    static const std::array<Animal, kAnimalCount>& FlagDeclarationOrder();
};

}  // namespace game
