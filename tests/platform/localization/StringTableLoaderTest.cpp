/*
 * Checks how StringTableLoader turns JSON text into locales and errors, from a single text or file
 * up to a whole folder. Most inputs start as ValidFile with fragments swapped by Replace, so an
 * expected error line can be counted off in that one layout. Folder tests add what a single file
 * cannot show: locale order, bad files beside good ones, and entries a translation lacks. The last
 * test applies the same loader to the shipped strings and compares each locale with English.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "TempFolder.h"
#include "platform/localization/StringTableLoader.h"

using namespace engine;

namespace {

// A valid file for locale "xx"; each case below breaks one thing in it.
std::string ValidFile() {
    return "{\n"
           "  \"formatVersion\": 1,\n"
           "  \"locale\": \"xx\",\n"
           "  \"name\": \"Test\",\n"
           "  \"order\": 0,\n"
           "  \"tables\": {\n"
           "    \"String Table\": [\n"
           "      {\"id\": 1, \"key\": \"Play\", \"text\": \"Go\"},\n"
           "      {\"id\": 2, \"key\": \"Quit\", \"text\": \"Stop\"}\n"
           "    ]\n"
           "  }\n"
           "}\n";
}

// Swaps the first match only. A fragment that is not found fails the test and returns the text
// unchanged, so a case cannot quietly run on an unbroken file after ValidFile is edited.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(StringTableLoader, ReadsAValidFile) {
    TempFolder folder;
    auto result = StringTableLoader::LoadFile(folder.Write("xx.json", ValidFile()));
    // The message after << is evaluated only when the check fails, so errors[0] is not touched on
    // an empty list.
    ASSERT_TRUE(result.Ok()) << result.errors[0].ToString();
    EXPECT_EQ(result.locale.code, "xx");
    EXPECT_EQ(result.locale.name, "Test");
    const StringTable& table = result.locale.tables.at("String Table");
    ASSERT_EQ(table.Entries().size(), 2u);
    EXPECT_EQ(table.FindById(2)->text, "Stop");
    EXPECT_EQ(table.FindByKey("Play")->id, 1);
}

TEST(StringTableLoader, BrokenFilesReportFileLineAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string message;
    };
    const std::string base = ValidFile();
    const std::vector<Case> cases{
        {"missing comma", Replace(base, "\"Go\"},", "\"Go\"}"), 9, "invalid JSON"},
        {"not JSON at all", "\n\n  nope", 3, "invalid JSON"},
        {"unknown top key", Replace(base, "\"order\": 0,", "\"order\": 0, \"colour\": 3,"), 5,
         "unknown key \"colour\""},
        {"unknown entry key", Replace(base, "\"text\": \"Stop\"", "\"text\": \"Stop\", \"note\": \"\""), 9,
         "unknown key \"note\""},
        {"duplicate id", Replace(base, "{\"id\": 2,", "{\"id\": 1,"), 9,
         "duplicate id 1 in table \"String Table\" (first on line 8)"},
        {"duplicate key", Replace(base, "\"key\": \"Quit\"", "\"key\": \"Play\""), 9,
         "duplicate key \"Play\" in table \"String Table\" (first on line 8)"},
        {"missing text", Replace(base, ", \"text\": \"Stop\"", ""), 9, "missing key \"text\""},
        {"missing tables", "{\n  \"formatVersion\": 1, \"locale\": \"xx\", \"name\": \"T\", \"order\": 0\n}", 1,
         "missing key \"tables\""},
        {"id as text", Replace(base, "{\"id\": 2,", "{\"id\": \"2\","), 9, "\"id\" must be an integer"},
        {"fractional order", Replace(base, "\"order\": 0,", "\"order\": 0.5,"), 5, "\"order\" must be an integer"},
        {"table not a list", Replace(base, "\"String Table\": [", "\"String Table\": 5, \"Other\": ["), 7,
         "expected a list"},
        {"entry not an object", Replace(base, "{\"id\": 2, \"key\": \"Quit\", \"text\": \"Stop\"}", "7"), 9,
         "expected an object"},
        {"wrong locale", Replace(base, "\"locale\": \"xx\"", "\"locale\": \"yy\""), 3,
         "locale \"yy\" does not match the file name \"xx.json\""},
        {"future format", Replace(base, "\"formatVersion\": 1", "\"formatVersion\": 2"), 2,
         "\"formatVersion\" must be an integer from 1 to 1"},
        {"repeated member", Replace(base, "\"name\": \"Test\",", "\"name\": \"Test\", \"name\": \"Again\","), 4,
         "duplicate key \"name\" (first on line 4)"},
        {"root not an object", "[1, 2]", 1, "expected an object"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file. Its name has to stay xx.json, because a locale that
        // differs from the file name is an error of its own.
        const auto path = folder.Write("xx.json", c.text);
        auto result = StringTableLoader::LoadFile(path);
        ASSERT_FALSE(result.Ok());
        const std::string expected = path.string() + ":" + std::to_string(c.line) + ": ";
        // rfind with position 0 can match only at the very start, so this asks whether the error
        // begins with path, line and colon.
        EXPECT_EQ(result.errors[0].ToString().rfind(expected, 0), 0u) << result.errors[0].ToString();
        EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos) << result.errors[0].message;
    }
}

TEST(StringTableLoader, ReportsEveryProblemOfAFileAndLocatesMissingFieldsAtTheirObject) {
    const std::string text =
        "{\"formatVersion\": 1, \"locale\": \"xx\", \"name\": \"T\", \"order\": 0, \"tables\": {\"S\": [\n"
        "  {\"id\": 1, \"key\": \"a\"},\n"
        "  {\"id\": 2, \"key\": \"b\", \"text\": \"\", \"extra\": 1}\n"
        "]}}";
    // Parse uses the name to label errors; "mem.json" does not match locale "xx", yet no mismatch
    // is reported here.
    auto result = StringTableLoader::Parse(text, "mem.json");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].ToString(), "mem.json:2: missing key \"text\"");
    EXPECT_EQ(result.errors[1].ToString(), "mem.json:3: unknown key \"extra\" (allowed: id, key, text)");
}

TEST(StringTableLoader, AFolderKeepsGoodLocalesInOrderAndReportsTheRest) {
    TempFolder folder;
    // Orders 1 for zz, 2 for aa and 0 for xx disagree with the alphabet, so sorting by file name
    // would fail the checks below.
    folder.Write("zz.json", Replace(Replace(ValidFile(), "\"xx\"", "\"zz\""), "\"order\": 0", "\"order\": 1"));
    folder.Write("aa.json", Replace(Replace(ValidFile(), "\"xx\"", "\"aa\""), "\"order\": 0", "\"order\": 2"));
    folder.Write("xx.json", ValidFile());
    folder.Write("bad.json", "{");
    // Neither loaded nor reported: the single error expected below belongs to bad.json.
    folder.Write("notes.txt", "ignored");
    auto result = StringTableLoader::LoadFolder(folder.Path());
    ASSERT_EQ(result.locales.size(), 3u);
    EXPECT_EQ(result.locales[0].code, "xx");
    EXPECT_EQ(result.locales[1].code, "zz");
    EXPECT_EQ(result.locales[2].code, "aa");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].file.find("bad.json"), std::string::npos);

    // A folder that does not exist comes back as one error and no locales, not as an exception.
    auto missing = StringTableLoader::LoadFolder(folder.Path() / "nowhere");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_TRUE(missing.locales.empty());
}

TEST(StringTableLoader, EveryEntryATranslationLacksIsReportedAgainstItsFile) {
    TempFolder folder;
    folder.Write("xx.json", ValidFile());
    // "yy" lacks entry 2, "zz" lacks the whole table.
    folder.Write("yy.json", Replace(Replace(Replace(ValidFile(), "\"xx\"", "\"yy\""), "\"order\": 0", "\"order\": 1"),
                                    ",\n      {\"id\": 2, \"key\": \"Quit\", \"text\": \"Stop\"}", ""));
    folder.Write("zz.json",
                 "{\"formatVersion\": 1, \"locale\": \"zz\", \"name\": \"Z\", \"order\": 2, \"tables\": {}}");
    auto result = StringTableLoader::LoadFolder(folder.Path());
    ASSERT_EQ(result.locales.size(), 3u);
    std::vector<std::string> lines;
    // The first locale, xx, is the one the others are measured against, and its name "Test"
    // appears in the messages. yy lacks one entry and zz both, which makes three lines. The second
    // argument becomes the folder part of the reported path.
    for (const auto& e : StringTableLoader::MissingEntries(result.locales, "strings")) lines.push_back(e.ToString());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "strings/yy.json: \"String Table\" has no entry 2 (\"Quit\"); the Test text is shown instead",
                  "strings/zz.json: \"String Table\" has no entry 1 (\"Play\"); the Test text is shown instead",
                  "strings/zz.json: \"String Table\" has no entry 2 (\"Quit\"); the Test text is shown instead"}));
}

TEST(StringTableLoader, TheShippedTablesLoadCleanlyWithTheSameEntriesEverywhere) {
    auto result = StringTableLoader::LoadFolder(std::string(CD_CONTENT_DIR) + "/strings");
    // Reports every load error before the next ASSERT can end the test.
    for (const auto& e : result.errors) ADD_FAILURE() << e.ToString();
    ASSERT_EQ(result.locales.size(), 5u);
    EXPECT_EQ(result.locales[0].code, "en");
    EXPECT_TRUE(StringTableLoader::MissingEntries(result.locales, "strings").empty());
    const StringTable& english = result.locales[0].tables.at("String Table");
    for (const LocaleStrings& locale : result.locales) {
        SCOPED_TRACE(locale.code);
        const StringTable& table = locale.tables.at("String Table");
        // MissingEntries finds what a translation lacks; equal sizes also catch an entry that
        // English does not have.
        EXPECT_EQ(table.Entries().size(), english.Entries().size());
        for (const StringEntry& e : english.Entries()) {
            const StringEntry* same = table.FindById(e.id);
            // Has to be an ASSERT, as the pointer is dereferenced on the next lines.
            ASSERT_NE(same, nullptr) << e.id;
            EXPECT_EQ(same->key, e.key);
            EXPECT_FALSE(same->text.empty());
        }
    }
    EXPECT_EQ(english.FindById(1)->text, "Play");
}
