// Where the game looks for its content: beside the executable first, then under the install prefix
// the executable's bin/ stands in, then the source tree; a folder without the roster does not count.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentLocator.h"

namespace {

namespace fs = std::filesystem;

class ContentLocatorTest : public ::testing::Test {
protected:
    ContentLocatorTest() { fs::remove_all(root); }
    ~ContentLocatorTest() override { fs::remove_all(root); }
    // A content folder with a roster in it.
    fs::path Content(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "animals.json") << "{}";
        return folder;
    }
    const fs::path root = fs::temp_directory_path() / "critterdash_content_locator";
    const fs::path bin = root / "prefix" / "bin";
    const fs::path source = root / "source" / "content";
};

TEST_F(ContentLocatorTest, BesideTheGameThenUnderItsPrefixThenTheSourceTree) {
    fs::create_directories(bin);
    EXPECT_EQ(app::ContentLocator::Find(bin, source), source.string()) << "nothing anywhere: the source tree";
    Content(source);
    EXPECT_EQ(app::ContentLocator::Find(bin, source), source.string());
    fs::create_directories(root / "prefix" / "share" / "critterdash" / "content");
    EXPECT_EQ(app::ContentLocator::Find(bin, source), source.string()) << "an empty folder is no content";
    const fs::path installed = Content(root / "prefix" / "share" / "critterdash" / "content");
    EXPECT_EQ(app::ContentLocator::Find(bin, source), installed.string());
    const fs::path beside = Content(bin / "content");
    EXPECT_EQ(app::ContentLocator::Find(bin, source), beside.string());
    EXPECT_EQ(app::ContentLocator::Find({}, source), source.string()) << "no executable folder known";
}

}  // namespace
