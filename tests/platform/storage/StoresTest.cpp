#include "platform/storage/Stores.h"
#include "platform/core/Content.h"
#include "platform/storage/Database.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/SaveStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <fmt/format.h>
#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class StoresTest : public EngineTest {
protected:
    fs::path File(const std::string& name) const { return dataDir.Path() / name; }

    /// What a restart would find in `store` if the game were killed this instant.
    std::string RecordOnDisk(const std::string& store = "save.db") const {
        const TempDir copy;
        for (const char* part : {"", "-wal"})
            if (fs::is_regular_file(File(store + part)))
                fs::copy_file(File(store + part), copy.Path() / (std::string("save.db") + part));
        const KeyValueStore opened(copy.Path() / "save.db");
        const StoredValue* record = opened.Find("record");
        return record ? std::get<std::string>(*record) : "none";
    }

    /// The record as a reader finds it that cannot make sense of "garbled".
    static std::string LoadRecord() {
        std::string loaded = "none";
        SaveStore::Load("record", [&](const std::string& record) {
            if (record == "garbled")
                throw SaveStore::DamagedRecord("unreadable");
            loaded = record;
        });
        return loaded;
    }
};

/// Runs `sql` on a store that is not open.
void Alter(const fs::path& file, const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(handle);
}

TEST_F(StoresTest, PreferencesKeepValueAndTypeAcrossRuns) {
    const std::string awkward("it's\0 \xff; DROP TABLE entries", 27);
    Prefs::SetInt("int", INT32_MIN);
    Prefs::SetFloat("whole float", 1);
    Prefs::SetFloat("float", 0.9f);
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("digits", "12");
    Prefs::SetInt("deleted", 1);
    Prefs::DeleteKey("deleted");
    Relaunch();

    EXPECT_EQ(Prefs::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Prefs::GetFloat("whole float"), 1);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.9f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_FALSE(fs::exists(File("prefs.db.damaged-1")));
}

TEST_F(StoresTest, DeletingAllPreferencesLeavesTheSave) {
    Prefs::SetInt("int", 1);
    SaveStore::Save("record", "kept");
    Prefs::DeleteAll();
    Relaunch();

    EXPECT_FALSE(Prefs::HasKey("int"));
    EXPECT_EQ(LoadRecord(), "kept");
}

TEST_F(StoresTest, DamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    SaveStore::Save("record", "early");
    SaveStore::Save("record", "good");
    Quit();
    const std::string whole = ReadFile(File("save.db"));
    const std::vector<std::string> damaged{
        "this is no database", "", whole.substr(0, whole.size() / 2 + 10),
        whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, '\xAA')};

    for (const std::string& bytes : damaged) {
        std::ofstream(File("save.db"), std::ios::binary) << bytes;
        Launch();
        EXPECT_EQ(LoadRecord(), "good") << bytes.size() << " bytes";
        Quit();
    }
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(ReadFile(File("save.db.damaged-" + std::to_string(i + 1))), damaged[i]);
}

TEST_F(StoresTest, AStoreGoneFromBesideItsLastGoodCopyComesBackFromIt) {
    SaveStore::Save("record", "good");
    Quit();
    for (const char* part : {"", "-wal", "-shm"})
        fs::remove(File(std::string("save.db") + part));
    Launch();
    EXPECT_EQ(LoadRecord(), "good");
    SaveStore::Save("other", "anything");
    Relaunch();
    EXPECT_EQ(LoadRecord(), "good");
}

TEST_F(StoresTest, UnreadableRecordFallsBackToTheBackupAndThenToNothing) {
    SaveStore::Save("record", "good"); // The first write of a run is backed up.
    SaveStore::Save("record", "garbled");
    EXPECT_EQ(LoadRecord(), "good");

    SaveStore::Save("record", "garbled");
    Relaunch(); // And so is the last.
    EXPECT_EQ(LoadRecord(), "none");
    EXPECT_TRUE(fs::exists(File("save.db.backup.damaged-1")));

    SaveStore::Save("record", "new");
    EXPECT_EQ(RecordOnDisk(), "new");
}

TEST_F(StoresTest, AValueOfAnotherTypeThanItsKeysIsDamageAndTheLastGoodCopyUsed) {
    // Each key as its setter stores it, and what a damaged file could hold there instead.
    const struct {
        const char* store;
        const char* key;
        std::vector<const char*> wrong;
        std::function<bool()> readsGood;
    } cases[] = {
        {"prefs.db",
         "FirstTimeTryCar",
         {"'1'", "1.0", "x'01'", "NULL", "1099511627776", "-2147483649"},
         [] { return Prefs::GetInt("FirstTimeTryCar") == 1; }},
        {"prefs.db",
         "Sound",
         {"1", "'0.5'", "x'3f00'", "NULL", "1e39", "-1e300"},
         [] { return Prefs::GetFloat("Sound") == 0.5f; }},
        {"prefs.db",
         "LastDailyClaim",
         {"2026", "0.5", "x'323032'", "NULL"},
         [] { return Prefs::GetString("LastDailyClaim") == "2026-01-31"; }},
        {"save.db",
         "record",
         {"7", "0.5", "x'676f6f64'", "NULL"},
         [] { return LoadRecord() == "good"; }},
    };
    Prefs::SetInt("FirstTimeTryCar", 1);
    Prefs::SetFloat("Sound", 0.5f);
    Prefs::SetString("LastDailyClaim", "2026-01-31");
    SaveStore::Save("record", "good");
    std::map<std::string, int> setAside;
    for (const auto& [store, key, wrong, readsGood] : cases) {
        for (const char* value : wrong) {
            SCOPED_TRACE(fmt::format("{} as {}", key, value));
            Quit();
            Alter(
                File(store),
                fmt::format("UPDATE entries SET value = {} WHERE key = '{}'", value, key).c_str());
            Launch();
            EXPECT_TRUE(readsGood());
            const int count = ++setAside[store];
            EXPECT_TRUE(fs::exists(File(fmt::format("{}.damaged-{}", store, count))));
            Relaunch(); // The copy now in use reads as it is.
            EXPECT_TRUE(readsGood());
            EXPECT_FALSE(fs::exists(File(fmt::format("{}.damaged-{}", store, count + 1))));
        }
    }
}

TEST_F(StoresTest, AValueOfAnotherTypeInTheLastGoodCopyTooIsDroppedAndTheRestKept) {
    Prefs::SetInt("FirstTimeTryCar", 1);
    Prefs::SetInt("Quality", 3);
    Quit();
    for (const char* store : {"prefs.db", "prefs.db.backup"})
        Alter(File(store), "UPDATE entries SET value = 'high' WHERE key = 'Quality'");
    Launch();
    EXPECT_EQ(Prefs::GetInt("Quality", 2), 2);
    EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
    Relaunch();
    EXPECT_FALSE(Prefs::HasKey("Quality"));
    EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
    EXPECT_TRUE(fs::exists(File("prefs.db.damaged-1")));
    EXPECT_FALSE(fs::exists(File("prefs.db.backup.damaged-1")));
}

TEST_F(StoresTest, AnErrorOfTheReaderThatIsNoDamageLeavesTheStore) {
    SaveStore::Save("record", "good");
    const auto readBroken = [](const std::string&) {
        throw ContentError("cars.json: playerCar: must be a list");
    };
    EXPECT_THROW(SaveStore::Load("record", readBroken), ContentError);
    EXPECT_EQ(LoadRecord(), "good");
    EXPECT_FALSE(fs::exists(File("save.db.damaged-1")));
}

TEST_F(StoresTest, FailedWriteLeavesTheOldDataAndIsMadeUpForLater) {
    SaveStore::Save("record", "old");
    {
        const FullDisk full;
        SaveStore::Save("record", "newer");
        SaveStore::Save("record", "newest");
    }
    EXPECT_EQ(log.Count("Could not save"), 1);
    EXPECT_EQ(LoadRecord(), "newest");
    EXPECT_EQ(RecordOnDisk(), "old");

    SaveStore::Save("other", "anything");
    EXPECT_EQ(RecordOnDisk(), "newest");
}

TEST_F(StoresTest, AnythingButAStoreOfOurOwnShapeIsDamage) {
    const fs::path save = File("save.db");
    const std::vector<std::pair<std::string, std::function<void()>>> odd{
        {"folder", [&] { fs::create_directory(save); }},
        {"FIFO", [&] { mkfifo(save.c_str(), 0600); }},
        {"dangling link", [&] { fs::create_symlink(File("nowhere"), save); }},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", save); }},
        {"another shape", [&] { Alter(save, "CREATE TABLE entries (key, value, day NOT NULL)"); }},
        {"trigger",
         [&] {
             fs::copy_file(File("save.db.backup"), save);
             Alter(save,
                   "CREATE TRIGGER no AFTER INSERT ON entries BEGIN DELETE FROM entries; END");
         }},
        {"view",
         [&] {
             fs::copy_file(File("save.db.backup"), save);
             Alter(save, "CREATE VIEW everything AS SELECT * FROM entries");
         }},
    };
    SaveStore::Save("record", "good");
    for (size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE(odd[i].first);
        Quit();
        for (const char* part : {"", "-wal", "-shm"})
            fs::remove(File(std::string("save.db") + part));
        odd[i].second();
        Launch();
        EXPECT_EQ(LoadRecord(), "good");
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(File("save.db.damaged-" + std::to_string(i + 1)))));

        // It goes on saving, and its last good copy is again a store of nothing but our table.
        SaveStore::Save("record", "good");
        EXPECT_EQ(RecordOnDisk(), "good");
        Quit();
        EXPECT_NO_THROW(Database(File("save.db.backup")).ReadAll());
        Launch();
    }
}

TEST_F(StoresTest, AJournalThatIsNoFileIsSetAsideAndTheStoreKept) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> odd{
        {"folder", [](const fs::path& entry) { fs::create_directory(entry); }},
        {"FIFO", [](const fs::path& entry) { mkfifo(entry.c_str(), 0600); }},
        {"dangling link",
         [&](const fs::path& entry) { fs::create_symlink(File("nowhere"), entry); }},
    };
    for (const char* journal : {"save.db-wal", "save.db-shm"}) {
        for (size_t i = 0; i < odd.size(); ++i) {
            SCOPED_TRACE(journal + (" as a " + odd[i].first));
            const std::string record = journal + std::to_string(i);
            SaveStore::Save("record", record);
            Quit();
            fs::remove(File(journal));
            odd[i].second(File(journal));
            Launch();
            // The store itself is whole and newer than its last good copy, so it stays in use.
            EXPECT_EQ(LoadRecord(), record);
            EXPECT_FALSE(fs::exists(File("save.db.damaged-1")));
            EXPECT_TRUE(fs::exists(
                fs::symlink_status(File(journal + (".damaged-" + std::to_string(i + 1))))));
            SaveStore::Save("record", "saved");
            EXPECT_EQ(RecordOnDisk(), "saved");
        }
    }
}

TEST_F(StoresTest, AFolderWhereTheLastGoodCopyIsMadeIsSetAside) {
    for (const std::string folder : {"save.db.backup.new", "save.db.backup"}) {
        SCOPED_TRACE(folder);
        SaveStore::Save("record", "old");
        Quit();
        fs::remove(File(folder));
        fs::create_directories(File(folder) / "inside");
        Launch();
        SaveStore::Save("record", folder);
        Quit();
        EXPECT_EQ(RecordOnDisk("save.db.backup"), folder);
        EXPECT_TRUE(fs::exists(File(folder + ".damaged-1") / "inside"));
        Launch();
    }
}

TEST_F(StoresTest, AFullDiskOpensTheStoresAndTheFirstWriteWithRoomCatchesUp) {
    SaveStore::Save("record", "kept");
    Quit();
    for (const char* part : {"", "-wal", ".backup"})
        fs::remove(File(std::string("prefs.db") + part));
    {
        const FullDisk full;
        Launch();
        EXPECT_EQ(LoadRecord(), "kept");
        Prefs::SetInt("new store", 1); // There is no prefs.db, and no room for one.
        SaveStore::Save("record", "newer");
        EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Full);
        EXPECT_EQ(Prefs::GetInt("new store"), 1);
        EXPECT_EQ(LoadRecord(), "newer");
        Relaunch(); // What could not be written by then is lost, and nothing else.
        EXPECT_EQ(LoadRecord(), "kept");
        SaveStore::Save("record", "newest");
        Prefs::SetInt("new store", 2);
    }
    EXPECT_FALSE(fs::exists(File("prefs.db")));
    EXPECT_FALSE(fs::exists(File("save.db.backup.new")));

    SaveStore::Save("other", "anything");
    Prefs::SetInt("other", 3);
    EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::None);
    Relaunch();
    EXPECT_EQ(LoadRecord(), "newest");
    EXPECT_EQ(Prefs::GetInt("new store"), 2);
    EXPECT_EQ(SaveHealth::FailedWrites(), 0);
}

} // namespace
