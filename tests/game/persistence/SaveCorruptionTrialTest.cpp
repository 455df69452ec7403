// Random damage to the save, a thousand times over: the files a killed game leaves (the save file,
// its write-ahead log and the backup) are overwritten at random places, each file alone and together,
// and the game starts on what is left. It must start every time and hold one whole save, never a mix
// and never nothing: the newest, the one the file held before the log's saves, or the backup. Whenever
// it holds less than the newest it says so, and a start that dropped saves from the log keeps the
// damaged files aside and the backup as it was.
// CD_CORRUPTION_TRIALS sets the number of trials (1000 unless set), CD_CORRUPTION_LAUNCH_EVERY how
// often a trial launches the whole game scene on the result (every 25th unless set; 1 = every trial).

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "PersistenceFixture.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SaveFileQuarantine.h"
#include "platform/ui/UIText.h"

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

// The files a game killed during play leaves, copied while its store was open.
struct KilledGameFiles {
    std::string save, log, index, backup;
};

// Which files a trial damages.
enum Damaged { kSaveFile = 1, kLog = 2, kBackup = 4 };

class SaveCorruptionTrials : public ::testing::Test {
protected:
    SaveCorruptionTrials() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        install.log.SetWarningsToStderr(false);
    }
    ~SaveCorruptionTrials() override { fs::remove_all(dir); }

    void OpenStore() { install.prefs = engine::PreferencesStore::OpenFile(file, install.log, &install.clock); }

    void Earn(Launch& game, int coins) {
        game.gm->Restore(game::Resource::Coin, coins);
        game.gm->alltimeDeaths = coins / 10;
    }

    // A launch of the game that earns `coins`, saves and closes; returns the save as the store held it.
    std::string PlayAndSave(int coins) {
        OpenStore();
        {
            Launch game(install, false);
            Earn(game, coins);
            game.save->SaveData();
        }
        std::string saved = Rendered(*install.prefs);
        install.prefs.reset();
        install.clock.Advance(3600);
        return saved;
    }

    // A launch that ends a run with `runCoins`, saves `newestCoins` on the timer's next save only as far as
    // the log, and is killed: `saves` gets each state as the store held it.
    KilledGameFiles PlayAndKill(int runCoins, int newestCoins, std::map<std::string, int>& saves) {
        OpenStore();
        KilledGameFiles files;
        {
            Launch game(install, false);
            Earn(game, runCoins);
            game.save->SaveProgress();
            install.prefs->Flush();
            saves[Rendered(*install.prefs)] = runCoins;
            install.clock.Advance(30);
            Earn(game, newestCoins);
            game.save->SaveData();
            install.prefs->Flush();
            saves[Rendered(*install.prefs)] = newestCoins;
            files = {ReadBytes(file), ReadBytes(file.string() + "-wal"), ReadBytes(file.string() + "-shm"),
                     ReadBytes(backup)};
        }
        install.prefs.reset();
        ClearFolder();
        install.clock.Advance(3600);
        return files;
    }

    void ClearFolder() {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    }

    const fs::path dir = fs::temp_directory_path() / ("cd-corruption-" + std::to_string(::getpid()));
    const fs::path file = dir / "critterdash.db";
    const fs::path backup = dir / "critterdash.db.backup";
    Install install;
};

std::string Damage(std::string bytes, std::mt19937& random) {
    const int count = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < count; ++i) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
    return bytes;
}

}  // namespace

TEST_F(SaveCorruptionTrials, TheGameStartsOnEveryDamagedSaveAndSaysWhenItHoldsLessThanTheNewest) {
    const int trials = FromEnvironment("CD_CORRUPTION_TRIALS", 1000);
    const int launchEvery = FromEnvironment("CD_CORRUPTION_LAUNCH_EVERY", 25);
    std::map<std::string, int> saves;
    saves[PlayAndSave(100)] = 100;
    const KilledGameFiles killed = PlayAndKill(250, 400, saves);
    ASSERT_EQ(saves.size(), 3u);
    ASSERT_FALSE(killed.log.empty());
    ASSERT_FALSE(killed.backup.empty());

    const unsigned seed = static_cast<unsigned>(FromEnvironment("CD_CORRUPTION_SEED", 20260314));
    std::mt19937 random(seed);
    int keptNewest = 0, toldOlder = 0, silentlyOlder = 0, startedFresh = 0, logOnlyTrials = 0, logOnlyLost = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", trial " + std::to_string(trial));
        ClearFolder();
        const int damaged = 1 + static_cast<int>(random() % 7);
        const std::string log = damaged & kLog ? Damage(killed.log, random) : killed.log;
        const std::string backupBytes = damaged & kBackup ? Damage(killed.backup, random) : killed.backup;
        WriteBytes(file, damaged & kSaveFile ? Damage(killed.save, random) : killed.save);
        WriteBytes(file.string() + "-wal", log);
        // Half the trials start without the log's index (lost with the machine's power, say), so the log is
        // judged by itself.
        if (trial % 2 == 0) WriteBytes(file.string() + "-shm", killed.index);
        WriteBytes(backup, backupBytes);
        const fs::path aside = engine::SaveFileQuarantine::AsideName(file, install.clock.Now());
        install.log.ClearCapture();

        OpenStore();
        const engine::PreferencesStore& store = *install.prefs;
        ASSERT_TRUE(store.IsPersistent()) << install.log.Captured().back();
        const std::string rendered = Rendered(store);
        // With the file and its backup both damaged nothing whole is left, and the game starts fresh.
        if (rendered.empty() && (damaged & kSaveFile) && (damaged & kBackup)) {
            ++startedFresh;
            install.prefs.reset();
            continue;
        }
        const auto loaded = saves.find(rendered);
        ASSERT_NE(loaded, saves.end()) << "no whole save: " << install.log.Captured().back();
        const bool newest = loaded->second == 400, told = store.RestoredFromBackup() || store.DroppedLogFrames();
        (newest ? keptNewest : told ? toldOlder : silentlyOlder)++;
        if (damaged == kLog) {
            ++logOnlyTrials;
            logOnlyLost += newest ? 0 : 1;
            EXPECT_NE(loaded->second, 100) << "a damaged log took back the file's own saves";
        }
        if (store.DroppedLogFrames()) {
            EXPECT_EQ(ReadBytes(backup), backupBytes) << "a start that dropped saves refreshed the backup";
            EXPECT_EQ(ReadBytes(aside.string() + "-wal"), log) << "the damaged log was not kept aside as found";
        }
        if (trial % launchEvery == 0) {
            Launch game(install, false);
            ASSERT_EQ(game.gm->Coins(), loaded->second);
        }
        install.prefs.reset();
    }
    RecordProperty("kept_newest", keptNewest);
    RecordProperty("told_older", toldOlder);
    RecordProperty("started_fresh", startedFresh);
    RecordProperty("log_only_trials", logOnlyTrials);
    RecordProperty("log_only_lost", logOnlyLost);
    EXPECT_EQ(silentlyOlder, 0) << "starts that held an older save without a word, of " << trials;
    // The damage reached the data often enough to test the recovery.
    if (trials >= 100) {
        EXPECT_GT(toldOlder, trials / 10);
        EXPECT_GT(logOnlyLost, logOnlyTrials / 2);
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
    EXPECT_EQ(restored.gm->Coins(), 250);
    EXPECT_TRUE(restored.save->saveRestoredNotice->ActiveSelf());
    restored.RunFor(game::SaveManager::kRestoredNoticeSeconds + 0.5f);
    EXPECT_FALSE(restored.save->saveRestoredNotice->ActiveSelf());
}

// A damaged log costs the saves since the last fold, and the start names the time of the last one that
// came through, in the player's language.
TEST_F(SaveCorruptionTrials, AStartThatDroppedSavesFromTheLogSaysSinceWhenProgressIsLost) {
    std::map<std::string, int> saves;
    PlayAndSave(100);
    KilledGameFiles killed = PlayAndKill(250, 400, saves);
    killed.log.back() ^= 0x5a;
    WriteBytes(file, killed.save);
    WriteBytes(file.string() + "-wal", killed.log);
    WriteBytes(file.string() + "-shm", killed.index);
    OpenStore();
    Launch damaged(install);
    EXPECT_EQ(damaged.gm->Coins(), 250);
    EXPECT_FALSE(damaged.save->saveRestoredNotice->ActiveSelf());
    ASSERT_TRUE(damaged.save->saveLogDamagedNotice->ActiveSelf());
    const auto* text = damaged.save->saveLogDamagedNotice->GetComponent<engine::UIText>();
    EXPECT_EQ(text->text, "Damaged save log: progress since 13:00 lost");
    ASSERT_TRUE(install.localization.SelectLocaleByCode("de"));
    EXPECT_EQ(text->text, "Speicherprotokoll beschädigt: Fortschritt seit 13:00 verloren");
    damaged.RunFor(game::SaveManager::kRestoredNoticeSeconds + 0.5f);
    EXPECT_FALSE(damaged.save->saveLogDamagedNotice->ActiveSelf());
}
