// Random damage to the save file, a thousand times over: the bytes of a real save are overwritten at
// random places and the game starts on what is left. It must start every time, and hold either the
// newest save whole or the backup of the one before it, never a mix and never nothing.
// CD_CORRUPTION_TRIALS sets the number of trials (1000 unless set), CD_CORRUPTION_LAUNCH_EVERY how
// often a trial launches the whole game scene on the result (every 25th unless set; 1 = every trial).

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "PersistenceFixture.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using persistence_test::Install;
using persistence_test::Launch;

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every key, type and value in one text, to compare whole saves at once.
std::string Rendered(const engine::PreferencesStore& store) {
    std::string text;
    for (const engine::PrefEntry& e : store.Entries())
        text += e.key + "|" + std::to_string(static_cast<int>(e.type)) + "|" + std::to_string(e.intValue) + "|" +
                std::to_string(std::bit_cast<uint32_t>(e.floatValue)) + "|" + e.stringValue + "\n";
    return text;
}

class SaveCorruptionTrials : public ::testing::Test {
protected:
    SaveCorruptionTrials() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        install.log.SetWarningsToStderr(false);
    }
    ~SaveCorruptionTrials() override { fs::remove_all(dir); }

    void OpenStore() { install.prefs = engine::PreferencesStore::OpenFile(file, install.log, &install.clock); }

    // A launch of the game that earns `coins`, saves and closes; returns the save as the store held it.
    std::string PlayAndSave(int coins) {
        OpenStore();
        {
            Launch game(install, false);
            game.gm->totalCoins = coins;
            game.gm->alltimeDeaths = coins / 10;
            game.save->SaveData();
        }
        std::string saved = Rendered(*install.prefs);
        install.prefs.reset();
        install.clock.Advance(3600);
        return saved;
    }

    void ClearFolder() {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    }

    const fs::path dir = fs::temp_directory_path() / ("cd-corruption-" + std::to_string(::getpid()));
    const fs::path file = dir / "critterdash.db";
    const fs::path backup = dir / "critterdash.db.backup";
    Install install;
};

}  // namespace

TEST_F(SaveCorruptionTrials, TheGameStartsOnEveryDamagedSaveAndLosesAtMostTheNewestGeneration) {
    const int trials = FromEnvironment("CD_CORRUPTION_TRIALS", 1000);
    const int launchEvery = FromEnvironment("CD_CORRUPTION_LAUNCH_EVERY", 25);
    // Two launches: the second one's start backs up the first one's save, then it saves anew.
    const std::string older = PlayAndSave(100);
    const std::string newest = PlayAndSave(250);
    ASSERT_NE(older, newest);
    const std::string newestBytes = ReadBytes(file), backupBytes = ReadBytes(backup);
    ASSERT_FALSE(backupBytes.empty());

    const unsigned seed = static_cast<unsigned>(FromEnvironment("CD_CORRUPTION_SEED", 20260314));
    std::mt19937 random(seed);
    int keptNewest = 0, restoredOlder = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", trial " + std::to_string(trial));
        ClearFolder();
        std::string damaged = newestBytes;
        const int bytes = 1 + static_cast<int>(random() % 16);
        for (int i = 0; i < bytes; ++i) damaged[random() % damaged.size()] ^= static_cast<char>(1 + random() % 255);
        WriteBytes(file, damaged);
        WriteBytes(backup, backupBytes);
        install.log.ClearCapture();

        OpenStore();
        ASSERT_TRUE(install.prefs->IsPersistent()) << install.log.Captured().back();
        const std::string loaded = Rendered(*install.prefs);
        ASSERT_TRUE(loaded == newest || loaded == older) << "neither save: " << install.log.Captured().back();
        (loaded == newest ? keptNewest : restoredOlder)++;
        if (trial % launchEvery == 0) {
            Launch game(install, false);
            ASSERT_EQ(game.gm->totalCoins, loaded == newest ? 250 : 100);
        }
        install.prefs.reset();
    }
    RecordProperty("kept_newest", keptNewest);
    RecordProperty("restored_older", restoredOlder);
    // The damage reached the data often enough to test the recovery.
    if (trials >= 100) {
        EXPECT_GT(restoredOlder, trials / 10);
    }
}

// The player learns why the newest progress is gone: a notice for the first seconds, only after a restore.
TEST_F(SaveCorruptionTrials, AStartOnTheRestoredBackupSaysSoForAFewSeconds) {
    PlayAndSave(100);
    PlayAndSave(250);
    OpenStore();
    {
        Launch healthy(install);
        EXPECT_FALSE(healthy.save->saveRestoredNotice->ActiveSelf());
    }
    install.prefs.reset();
    WriteBytes(file, "damaged beyond repair, long enough to not be a database");
    OpenStore();
    Launch restored(install);
    EXPECT_EQ(restored.gm->totalCoins, 250);
    EXPECT_TRUE(restored.save->saveRestoredNotice->ActiveSelf());
    restored.RunFor(game::SaveManager::kRestoredNoticeSeconds + 0.5f);
    EXPECT_FALSE(restored.save->saveRestoredNotice->ActiveSelf());
}
