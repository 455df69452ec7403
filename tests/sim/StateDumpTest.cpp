/*
 * Checks the JSON snapshot built from the engine clock and named sections, and its way to disk.
 * Build calls the section callbacks and returns the document, WriteFile stores a freshly built
 * one, and WriteJson stores any JSON value. Both writers return an empty optional on success and a
 * message on failure. The file tests share a fixture that only supplies a path; a test that needs
 * the folder creates it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sim/StateDump.h"

using namespace sim;

namespace {

// Returns the whole file as text; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StateDumpFiles : public ::testing::Test {
protected:
    // Clears leftovers but does not create the folder, because one test relies on its absence.
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cd_state_dump_test_" + std::to_string(::getpid()));
};

}  // namespace

TEST(StateDump, HoldsTheClockAndTheDefaultSections) {
    engine::Time time;
    time.BeginFrame(0.25f);
    time.SetTimeScale(0.0f);
    // The second frame runs at time scale 0, so scaled time stays at 0.25 while unscaled time
    // reaches 0.5. Both values are exact in binary floating point.
    time.BeginFrame(0.25f);
    const nlohmann::json dump = StateDump(time).Build();
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(dump["unscaledTime"].get<double>(), 0.5);
    EXPECT_EQ(dump["prefs"], nlohmann::json::object());
    EXPECT_EQ(dump["panels"], nlohmann::json::array());
}

TEST(StateDump, SectionsAreBuiltFreshAndCanBeReplaced) {
    engine::Time time;
    StateDump dump(time);
    int hearts = 3;
    // Captures hearts by reference, so the value 2 assigned before Build must show up instead of
    // the 3 from registration.
    dump.AddSection("game", [&] { return nlohmann::json{{"totalHearts", hearts}}; });
    // prefs exists by default as an empty object; adding it again replaces that section.
    dump.AddSection("prefs", [] { return nlohmann::json{{"highScore", 12}}; });
    // A section that throws must not spoil the dump: its entry becomes an object with the
    // exception's message under error, and the other sections are still built.
    dump.AddSection("log", []() -> nlohmann::json { throw std::runtime_error("log is gone"); });
    hearts = 2;
    const nlohmann::json built = dump.Build();
    EXPECT_EQ(built["game"]["totalHearts"], 2);
    EXPECT_EQ(built["prefs"]["highScore"], 12);
    EXPECT_EQ(built["log"]["error"], "log is gone");
}

TEST_F(StateDumpFiles, WritesPrettyJsonIntoAnExistingFolderOnly) {
    engine::Time time;
    StateDump dump(time);
    dump.AddSection("runner", [] { return nlohmann::json{{"name", "Chicken"}}; });
    const auto file = dir / "a" / "b" / "state.json";
    const auto missing = dump.WriteFile(file);
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("the folder " + file.parent_path().string() + " does not exist"), std::string::npos)
        << *missing;
    // The refused write must leave nothing behind, not even the topmost folder.
    EXPECT_FALSE(std::filesystem::exists(dir));
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(dump.WriteFile(file), std::nullopt);
    const std::string text = ReadFile(file);
    // The clock has not moved and the section is constant, so a second Build equals the one that
    // was written.
    EXPECT_EQ(nlohmann::json::parse(text), dump.Build());
    // Pins the indentation of two spaces per level.
    EXPECT_NE(text.find("\n  \"runner\": {\n    \"name\": \"Chicken\"\n  }"), std::string::npos) << text;
}

TEST_F(StateDumpFiles, ReportsFilesItCannotWrite) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "plain") << "x";
    // A folder cannot be made below a plain file, and a folder cannot be written as a file.
    const auto belowFile = StateDump::WriteJson(dir / "plain" / "state.json", {{"a", 1}});
    ASSERT_TRUE(belowFile.has_value());
    EXPECT_NE(belowFile->find("plain"), std::string::npos) << *belowFile;
    const auto onFolder = StateDump::WriteJson(dir, {{"a", 1}});
    ASSERT_TRUE(onFolder.has_value());
    EXPECT_NE(onFolder->find("cannot write"), std::string::npos) << *onFolder;
}

TEST_F(StateDumpFiles, ReplacesInvalidUtf8InsteadOfFailing) {
    std::filesystem::create_directories(dir);
    const auto file = dir / "state.json";
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such input unless
    // told to replace it. The space after it ends the hex escape; a letter b there would be read
    // as a further digit.
    ASSERT_EQ(StateDump::WriteJson(file, {{"text", std::string("bad \xff byte")}}), std::nullopt);
    EXPECT_TRUE(nlohmann::json::accept(ReadFile(file)));
}
