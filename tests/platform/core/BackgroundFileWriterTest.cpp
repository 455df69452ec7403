// Files written whole off the frame: the new text or the old one, never a part; owner-only; a failure
// keeps the old file and says why on the caller's thread.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BackgroundFileWriter.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BackgroundFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("cd_file_writer_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

TEST_F(BackgroundFileWriterTest, WritesTheNewestTextWholeOwnerOnlyAndRemovesInOrder) {
    const fs::path file = folder_ / "best.json";
    engine::BackgroundFileWriter writer;
    writer.Write(file, "first");
    writer.Write(file, "second");
    writer.Wait();
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(folder_ / "best.json.writing")) << "no temporary file is left behind";
    EXPECT_TRUE(writer.TakeNotes().empty());

    // A removal after a write removes what that write left.
    writer.Write(file, "third");
    writer.Remove(file);
    writer.Wait();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(writer.TakeNotes().empty()) << "removing a missing file is no failure";
}

TEST_F(BackgroundFileWriterTest, AFailedWriteKeepsWhatIsThereAndLeavesANote) {
    const fs::path file = folder_ / "best.json";
    engine::BackgroundFileWriter writer;
    writer.Write(file, "kept");
    writer.Wait();
    struct Case {
        const char* what;
        fs::path blocked;  // a folder standing where the writer needs a file
        fs::path target;
    };
    for (const Case& c :
         {Case{"no temporary file can be made", folder_ / "best.json.writing", file},
          Case{"the file cannot be put in place", folder_ / "other.json" / "inside", folder_ / "other.json"}}) {
        SCOPED_TRACE(c.what);
        fs::create_directories(c.blocked);
        writer.Write(c.target, "lost");
        writer.Wait();
        EXPECT_EQ(Read(file), "kept");
        const std::vector<std::string> notes = writer.TakeNotes();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.target.filename().string()), std::string::npos) << notes[0];
        fs::remove_all(c.blocked);
    }
    // A text that cannot be made (a recording too long to keep) writes nothing.
    writer.WriteMade(file, [](std::string& why) {
        why = "too long";
        return std::optional<std::string>();
    });
    writer.Wait();
    EXPECT_EQ(Read(file), "kept");
    const std::vector<std::string> notes = writer.TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("too long"), std::string::npos) << notes[0];
    EXPECT_TRUE(fs::is_directory(folder_ / "other.json")) << "what stood in the way is left alone";
    EXPECT_FALSE(fs::exists(folder_ / "other.json.writing")) << "a failed rename leaves no temporary file";
}

}  // namespace
