/*
 * Holds the animal roster to its rules in two ways: the shipped content is loaded from disk and
 * checked as a whole, and a generated roster is broken one edit at a time to see what the loader
 * reports. For the second way ValidRoster builds a good document, a BrokenCase edits it in place,
 * Layout writes it out with known line numbers, and Parse must give the expected message on the
 * expected line. No test passes a roster or an error list on to the next. The generated roster,
 * Layout and the line numbers in the case table depend on one another and must change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/animals/AnimalCheck.h"
#include "scene/animals/AnimalNames.h"

using scene::AnimalCatalog;
using scene::AnimalDef;
using Ability = game::Player::MyCharacter;

namespace {

const std::filesystem::path kContent = CD_CONTENT_DIR;

// Jump height in cells (0.16 units) of an impulse on a body of the given mass under gravity -9.81.
double JumpCells(double impulse, double mass) {
    // Impulse over mass is the take-off speed v, and v * v / (2 * 9.81) is the height it reaches.
    // An impulse of 3.07 on mass 1 gives 9.42 / 19.62 = 0.48 units, which is 3.0 cells.
    const double v = impulse / mass;
    return v * v / (2.0 * 9.81) / 0.16;
}

TEST(ShippedRoster, LoadsAllEightySixAnimalsInValueOrderWithoutErrors) {
    std::vector<engine::ContentError> errors;
    const auto catalog = AnimalCatalog::Load(kContent, errors);
    // A non-fatal failure per error prints them all before the size check ends the test. That
    // check must stay fatal, because the loop below indexes kAnimalNames by catalog position.
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_EQ(catalog.Animals().size(), 86u);
    std::set<std::string> names, displayNames;
    std::set<int> groups;
    for (std::size_t i = 0; i < catalog.Animals().size(); ++i) {
        const AnimalDef& def = catalog.Animals()[i];
        // Animal values start at 1 while positions start at 0, so the first entry must have value
        // 1 and the last 86.
        EXPECT_EQ(def.animalType, static_cast<int>(i) + 1);
        EXPECT_EQ(def.name, scene::kAnimalNames[i]) << "the object name is the animal value name";
        names.insert(def.name);
        displayNames.insert(def.displayName);
        groups.insert(def.animalGroup);
    }
    // Sets drop duplicates, so a full count of 86 proves that no two animals share a name; the
    // next line does the same for display names.
    EXPECT_EQ(names.size(), 86u);
    EXPECT_EQ(displayNames.size(), 86u);
    // Comparing whole sets catches both a group without animals and a group number outside 0 to 9.
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(scene::CheckAnimals(kContent).empty());
}

TEST(ShippedRoster, ChickenIsFreeAndEveryOtherAnimalCostsCoins) {
    std::vector<engine::ContentError> errors;
    const auto catalog = AnimalCatalog::Load(kContent, errors);
    // Fatal, so a roster that loaded with errors is not judged on its prices as well.
    ASSERT_TRUE(errors.empty());
    ASSERT_NE(catalog.Find("Chicken"), nullptr);
    EXPECT_EQ(catalog.Find("Chicken")->unlockCost, 0);
    for (const AnimalDef& def : catalog.Animals())
        if (def.name != "Chicken") {
            EXPECT_GE(def.unlockCost, 100) << def.name;
        }
}

TEST(ShippedRoster, AbilityKindsBelongToTheirAnimals) {
    std::vector<engine::ContentError> errors;
    const auto catalog = AnimalCatalog::Load(kContent, errors);
    ASSERT_TRUE(errors.empty());
    // Lists only the exceptions: an animal that is not here must have NoAbility. Giving another
    // animal an ability therefore needs a new entry, and two animals may share one, as Pig and
    // PigBank do.
    const std::map<std::string, Ability> special{{"Chicken", Ability::Chicken}, {"Pig", Ability::Pig},
                                                 {"PigBank", Ability::Pig},     {"Kobi", Ability::Kobi},
                                                 {"Kora", Ability::Kora},       {"Dino", Ability::Dino}};
    for (const AnimalDef& def : catalog.Animals()) {
        const auto it = special.find(def.name);
        EXPECT_EQ(def.ability, it == special.end() ? Ability::NoAbility : it->second) << def.name;
    }
}

TEST(ShippedRoster, RunnersRunTenCellsASecondAndJumpAboutThreeCells) {
    std::vector<engine::ContentError> errors;
    const auto catalog = AnimalCatalog::Load(kContent, errors);
    ASSERT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(catalog.RunnerMass(), 1.0f);
    // Chicken is held to a tight band around 3 cells, while the loop below lets the whole roster
    // range from 2.6 to 3.5.
    EXPECT_NEAR(JumpCells(catalog.Find("Chicken")->jump, catalog.RunnerMass()), 3.0, 0.05);
    for (const AnimalDef& def : catalog.Animals()) {
        // Speed is in units per second, so dividing by the 0.16 cell size gives cells per second.
        // The limits of 8 and 12 cells correspond to speeds of 1.28 and 1.92.
        EXPECT_GE(def.speed / 0.16f, 8.0f) << def.name;
        EXPECT_LE(def.speed / 0.16f, 12.0f) << def.name;
        const double cells = JumpCells(def.jump, catalog.RunnerMass());
        EXPECT_GE(cells, 2.6) << def.name;
        EXPECT_LE(cells, 3.5) << def.name;
    }
}

TEST(ShippedRoster, FindsByAnimalValueName) {
    std::vector<engine::ContentError> errors;
    const auto catalog = AnimalCatalog::Load(kContent, errors);
    // Guards the dereference on the next line, since Find returns null for a name it does not
    // know.
    ASSERT_NE(catalog.Find("BearGrizzly"), nullptr);
    EXPECT_EQ(catalog.Find("BearGrizzly")->animalType, 17);
    EXPECT_EQ(catalog.Find("CatWinged")->animalType, 86);
    EXPECT_EQ(catalog.Find("Beargrizzly"), nullptr) << "names are exact, case included";
    EXPECT_EQ(catalog.Find("None"), nullptr);
}

TEST(AnimalCheck, AMissingFileIsOneErrorNamingIt) {
    const auto dir = std::filesystem::temp_directory_path() / "critterdash_no_animals";
    // The folder is made to exist so that the absent animals.json is the only thing wrong, and
    // exactly one error can be expected.
    std::filesystem::create_directories(dir);
    const auto errors = scene::CheckAnimals(dir);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].file.find("animals.json"), std::string::npos);
}

// A valid roster whose document puts the root's other keys on line 2, "animals" on line 3 and
// entry i on line 4 + i, so each case below knows the line its error belongs on.
nlohmann::json ValidRoster() {
    nlohmann::json root{{"formatVersion", 1}, {"runnerMass", 1.0}, {"animals", nlohmann::json::array()}};
    // Entries are made in kAnimalNames order because the loader insists on that order. The values
    // vary just enough to pass: i % 10 spreads 86 entries over all ten groups, and only entry 0,
    // the Chicken, is free.
    for (int i = 0; i < scene::kAnimalCount; ++i) {
        const std::string name(scene::kAnimalNames[static_cast<std::size_t>(i)]);
        root["animals"].push_back({{"name", name},
                                   {"displayName", name},
                                   {"animalType", name},
                                   {"animalGroup", i % 10},
                                   {"unlockCost", i == 0 ? 0 : 100 * i},
                                   {"ability", i == 0 ? "Chicken" : "NoAbility"},
                                   {"speed", 1.5},
                                   {"jump", 3.07},
                                   {"goods",
                                    {{"normal", {{"name", "egg"}, {"shape", "egg"}, {"color", "#FFF6E4"}}},
                                     {"gold", {{"name", "golden egg"}, {"shape", "egg"}, {"color", "#F2C230"}}}}},
                                   {"look",
                                    {{"body", "round"},
                                     {"bodyColor", "#FFFFFF"},
                                     {"bellyColor", "#EEEEEE"},
                                     {"accentColor", "#F7B32B"},
                                     {"ears", "none"},
                                     {"horns", "none"},
                                     {"face", "beak"},
                                     {"tail", "feather"},
                                     {"pattern", "none"},
                                     {"eyes", "dot"},
                                     {"accessories", {"comb"}}}}});
    }
    return root;
}

// Writes the root by hand because the error lines must be predictable. dump() without an indent
// puts a value on a single line, so an entry takes one line however deeply it is nested.
std::string Layout(const nlohmann::json& root) {
    std::string text = "{\n";
    std::string head;
    for (const auto& [key, value] : root.items())
        if (key != "animals") head += (head.empty() ? "" : ", ") + nlohmann::json(key).dump() + ": " + value.dump();
    text += head + (root.contains("animals") ? ",\n\"animals\": [\n" : "\n");
    if (root.contains("animals")) {
        const auto& list = root["animals"];
        // The last entry gets no comma, as JSON allows no trailing one.
        for (std::size_t i = 0; i < list.size(); ++i) text += list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
        text += "]\n";
    }
    return text + "}\n";
}

// One edit and the error it must cause. The message is only the beginning of the expected text, so
// a long list of allowed values can be cut short.
struct BrokenCase {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    int line;
    const char* message;
};

// Returns a reference into the root, so an edit through it changes the document itself. It holds
// only while the array is not resized.
nlohmann::json& Entry(nlohmann::json& root, int i) { return root["animals"][static_cast<std::size_t>(i)]; }

const BrokenCase kBroken[] = {
    {"unknown entry key", [](auto& r) { Entry(r, 5)["colour"] = "red"; }, 9,
     "unknown key \"colour\" (allowed: name, displayName, animalType, animalGroup, unlockCost, ability, destroyer, "
     "speed, jump, "
     "goods, look)"},
    {"missing speed", [](auto& r) { Entry(r, 2).erase("speed"); }, 6, "missing key \"speed\""},
    {"too fast", [](auto& r) { Entry(r, 3)["speed"] = 2.5; }, 7, "\"speed\" must be a number from 1.3 to 1.9"},
    {"jump too weak", [](auto& r) { Entry(r, 4)["jump"] = 1; }, 8, "\"jump\" must be a number from 2.5 to 4"},
    {"out of order", [](auto& r) { std::swap(Entry(r, 2), Entry(r, 3)); }, 6,
     "\"animalType\" must be \"Dog\" here: entries follow the animal value order (found \"Sheep\")"},
    {"unknown animal", [](auto& r) { Entry(r, 10)["animalType"] = "Dragon"; }, 14, "unknown animal \"Dragon\""},
    {"duplicate name", [](auto& r) { Entry(r, 7)["name"] = "Goat"; }, 11, "duplicate name \"Goat\" (first on line 10)"},
    {"paid chicken", [](auto& r) { Entry(r, 0)["unlockCost"] = 10; }, 4,
     "Chicken is the starter animal: \"unlockCost\" must be 0"},
    {"too few animals", [](auto& r) { r["animals"].erase(85); }, 3,
     "expected 86 animals, one per animal value, found 85"},
    {"unused group",
     [](auto& r) {
         for (auto& e : r["animals"])
             if (e["animalGroup"] == 4) e["animalGroup"] = 3;
     },
     3, "no animal in group 4 (ForestFriends); every group from 0 to 9 needs one"},
    {"group out of range", [](auto& r) { Entry(r, 1)["animalGroup"] = 10; }, 5,
     "\"animalGroup\" must be an integer from 0 to 9"},
    {"unknown ability", [](auto& r) { Entry(r, 8)["ability"] = "Bark"; }, 12,
     "\"ability\" must be one of NoAbility, Chicken, Pig, Kobi, Kora, Dino (found \"Bark\")"},
    {"unknown ears", [](auto& r) { Entry(r, 9)["look"]["ears"] = "wavy"; }, 13,
     "\"ears\" must be one of none, pointed, floppy, round, long, small, big, side (found \"wavy\")"},
    {"colour by name", [](auto& r) { Entry(r, 12)["look"]["bodyColor"] = "red"; }, 16,
     "\"bodyColor\" must be a colour like \"#A1B2C3\""},
    {"short hex colour", [](auto& r) { Entry(r, 12)["goods"]["gold"]["color"] = "#FC3"; }, 16,
     "\"color\" must be a colour like \"#A1B2C3\""},
    {"unknown accessory", [](auto& r) { Entry(r, 20)["look"]["accessories"].push_back("cape"); }, 24,
     "unknown accessory \"cape\" (allowed: comb, wattle, hat,"},
    {"accessory twice", [](auto& r) { Entry(r, 21)["look"]["accessories"].push_back("comb"); }, 25,
     "accessory \"comb\" is listed twice"},
    {"too many accessories",
     [](auto& r) { Entry(r, 22)["look"]["accessories"] = {"hat", "bow", "scarf", "wing", "cheeks", "whiskers"}; }, 26,
     "at most 5 accessories"},
    {"look size out of range", [](auto& r) { Entry(r, 23)["look"]["size"] = 2; }, 27,
     "\"size\" must be a number from 0.6 to 1.15"},
    {"missing gold goods", [](auto& r) { Entry(r, 30)["goods"].erase("gold"); }, 34, "missing key \"gold\""},
    {"unknown goods shape", [](auto& r) { Entry(r, 31)["goods"]["normal"]["shape"] = "cake"; }, 35,
     "\"shape\" must be one of egg, bottle,"},
    {"missing look", [](auto& r) { Entry(r, 32).erase("look"); }, 36, "missing key \"look\""},
    {"newer format", [](auto& r) { r["formatVersion"] = 2; }, 2, "\"formatVersion\" must be an integer from 1 to 1"},
    {"unknown root key", [](auto& r) { r["animal"] = 1; }, 2,
     "unknown key \"animal\" (allowed: formatVersion, runnerMass, animals)"},
    {"no runner mass", [](auto& r) { r.erase("runnerMass"); }, 1, "missing key \"runnerMass\""},
};

class BrokenRoster : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRoster, ReportsTheProblemOnItsLine) {
    nlohmann::json root = ValidRoster();
    GetParam().breakIt(root);
    std::vector<engine::ContentError> errors;
    AnimalCatalog::Parse(Layout(root), "fixture.json", errors);
    bool found = false;
    // One matching error is enough, so an edit may cause further errors. Comparing find with 0
    // means the message must start with the expected text, not merely contain it.
    for (const auto& e : errors)
        found |= e.file == "fixture.json" && e.line == GetParam().line && e.message.find(GetParam().message) == 0;
    std::string all;
    for (const auto& e : errors) all += "\n  " + e.ToString();
    EXPECT_TRUE(found) << "expected line " << GetParam().line << ": " << GetParam().message << "\ngot:" << all;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "too fast" becomes
// "too_fast". Descriptions must still differ after this replacement, because test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenRoster, ::testing::ValuesIn(kBroken), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(BrokenRoster, TheValidFixtureHasNoErrorsAndBadJsonIsOneError) {
    std::vector<engine::ContentError> errors;
    // Proves the unbroken roster passes, so an error in a broken case comes from its edit and not
    // from the generated document.
    const auto catalog = AnimalCatalog::Parse(Layout(ValidRoster()), "fixture.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    EXPECT_EQ(catalog.Animals().size(), 86u);

    errors.clear();
    // The value is missing on the third line of the text. A syntax error must be the only one
    // reported, with no extra complaint about the absent runnerMass or the short list.
    AnimalCatalog::Parse("{\"formatVersion\": 1,\n\"animals\": [\n{\"name\": }\n]}\n", "fixture.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "fixture.json");
    EXPECT_EQ(errors[0].line, 3);
}

}  // namespace
