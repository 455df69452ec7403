/*
 * Runs registered content checks over a temporary folder and compares the printed report word for
 * word. Each check returns its errors; the checker merges them, prints one line per problem and
 * ends with a total. The folder starts with one good file and one bad one, and a test may
 * overwrite a file before running.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/content/ContentChecker.h"
#include "platform/content/ContentReader.h"

using namespace engine;

namespace {

// A check like the game's: every file of a folder needs a known format version.
std::vector<ContentError> CheckVersions(const std::filesystem::path& dir) {
    std::vector<ContentError> errors;
    for (const char* name : {"a.json", "b.json"}) {
        auto content = JsonContent::Load(dir / name, errors);
        // A file that cannot be loaded is skipped rather than ending the loop, so the other one is
        // still checked.
        if (!content) continue;
        ContentReader(*content, errors).CheckFormatVersion(1);
    }
    return errors;
}

class ContentCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is written and closed by the end of the
        // statement.
        std::ofstream(dir / "a.json") << "{\"formatVersion\": 1}";
        std::ofstream(dir / "b.json") << "{\n  \"formatVersion\": 9\n}";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cd_content_checker_test_" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ContentCheckerTest, PrintsEveryProblemAndSaysWhetherAllPassed) {
    ContentChecker checker;
    checker.Register("versions", CheckVersions);
    // A second check that reads the same file finds the same problem: it is said once.
    checker.Register("versions again", CheckVersions);
    // A check that throws becomes a problem under its own name, and the checks after it still
    // count.
    checker.Register("broken", [](const std::filesystem::path&) -> std::vector<ContentError> {
        throw std::runtime_error("table missing");
    });
    checker.Register("fine", [](const std::filesystem::path&) { return std::vector<ContentError>{}; });
    EXPECT_EQ(checker.Names(), (std::vector<std::string>{"versions", "versions again", "broken", "fine"}));

    std::ostringstream out;
    EXPECT_FALSE(checker.RunAll(dir, out));
    const std::string b = (dir / "b.json").string();
    // Two problems, not three: the bad version found by both version checks counts once, and the
    // thrown error is the other.
    EXPECT_EQ(out.str(), b + ":2: \"formatVersion\" must be an integer from 1 to 1\n"
                             "broken: the check failed: table missing\n"
                             "content: 2 problems in 4 checks\n");
}

TEST_F(ContentCheckerTest, PassesWhenNothingIsWrong) {
    // Opening the file again empties it, so the bad version from SetUp is gone.
    std::ofstream(dir / "b.json") << "{\"formatVersion\": 1}";
    ContentChecker checker;
    // Were this one kept beside its replacement, the report would speak of 2 checks.
    checker.Register("versions", [](const std::filesystem::path&) { return std::vector<ContentError>{}; });
    // Registering again under a name replaces the check.
    checker.Register("versions", CheckVersions);
    std::ostringstream out;
    EXPECT_TRUE(checker.RunAll(dir, out));
    EXPECT_EQ(out.str(), "content: 1 check passed\n");
    EXPECT_TRUE(checker.Collect(dir).empty());
}
