// What a start remembers of content that passed the check: a key that any changed byte changes,
// and a short list of keys, the newest first.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CheckedContent.h"

namespace {

namespace fs = std::filesystem;

// Runs the key, the lookup and the store against real files in a temporary folder. The fixture
// makes a small content tree before each of its tests and deletes the folder afterwards, so no
// remembered key carries over. One test rewrites the content and compares the keys, and the other
// stores made-up keys and asks which are still held. The last test touches no files and works on
// the process environment instead.
class CheckedContentTest : public ::testing::Test {
protected:
    // Only the content tree is made here. The cache folder is left out, so storing the first key
    // has to create it.
    CheckedContentTest() { fs::create_directories(dir / "content" / "ui"); }
    ~CheckedContentTest() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the text can be read back by the
    // next line. An existing file is replaced, not appended to.
    void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("cd-checked-content-" + std::to_string(::getpid()));
};

TEST_F(CheckedContentTest, TheKeyChangesWithAnyByteOfTheContentAndOnlyThen) {
    const fs::path content = dir / "content";
    WriteFile(content / "ui" / "a.json", "{\"a\": 1}");
    const std::optional<std::string> first = app::CheckedContent::Key(content.string());
    ASSERT_TRUE(first.has_value()) << "the test program has no build id";
    EXPECT_EQ(first->find('\n'), std::string::npos);  // one line of the file
    EXPECT_EQ(app::CheckedContent::Key(content.string()), first);
    // Same name and same length of 8 bytes, so only the content can make the key differ.
    WriteFile(content / "ui" / "a.json", "{\"a\": 2}");
    const std::optional<std::string> changed = app::CheckedContent::Key(content.string());
    EXPECT_NE(changed, first);
    WriteFile(content / "ui" / "b.json", "");
    EXPECT_NE(app::CheckedContent::Key(content.string()), changed);  // a new file, even an empty one
}

TEST_F(CheckedContentTest, KeepsTheNewestKeysAndLeavesAFileItCannotWriteAlone) {
    const fs::path file = dir / "cache" / "checked";
    EXPECT_FALSE(app::CheckedContent::Holds(file, "k0"));
    // Two more keys than the list holds, so exactly k0 and k1 must fall off the end.
    const int keys = app::CheckedContent::kMostRemembered + 2;
    for (int i = 0; i < keys; ++i) app::CheckedContent::Remember(file, "k" + std::to_string(i));
    EXPECT_FALSE(app::CheckedContent::Holds(file, "k0"));
    EXPECT_FALSE(app::CheckedContent::Holds(file, "k1"));
    for (int i = 2; i < keys; ++i) EXPECT_TRUE(app::CheckedContent::Holds(file, "k" + std::to_string(i))) << i;
    // Remembered again, an old key comes first and is not listed twice.
    app::CheckedContent::Remember(file, "k2");
    // With k2 moved to the front, k3 is the oldest and makes room for the new key. Had k2 kept its
    // place, it would have dropped out instead.
    app::CheckedContent::Remember(file, "new");
    EXPECT_TRUE(app::CheckedContent::Holds(file, "k2"));
    EXPECT_FALSE(app::CheckedContent::Holds(file, "k3"));
    EXPECT_FALSE(app::CheckedContent::Holds(file, ""));

    WriteFile(dir / "not-a-folder", "x");
    // The parent is a regular file, so the folder can be neither created nor opened.
    const fs::path unwritable = dir / "not-a-folder" / "checked";
    app::CheckedContent::Remember(unwritable, "k");
    EXPECT_FALSE(app::CheckedContent::Holds(unwritable, "k"));
    EXPECT_FALSE(fs::exists(dir / "not-a-folder.checked"));
}

TEST(CheckedContent, LivesInTheUsersCacheFolder) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the pointer getenv returned; after this, the pointer
    // only tells whether the variable was set.
    const std::string before = saved ? saved : "";
    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(app::CheckedContent::DefaultFile(), fs::path("/somewhere/cache/critterdash/checked-content"));
    unsetenv("XDG_CACHE_HOME");
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(app::CheckedContent::DefaultFile(), fs::path(home) / ".cache" / "critterdash" / "checked-content");
    }
    // A variable that was not set at the start stays unset.
    if (saved) setenv("XDG_CACHE_HOME", before.c_str(), 1);
}

}  // namespace
