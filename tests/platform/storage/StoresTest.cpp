#include "platform/storage/Stores.h"
#include "platform/core/Content.h"
#include "platform/storage/Database.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/RewriteFile.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/SaveStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

    /// The record under "record" in the last good copy, read as it lies.
    std::string RecordInBackup(const std::string& store = "save.db") const {
        const auto values = Database(File(store + ".backup"), Database::Access::Snapshot).ReadAll();
        const auto record = values.find("record");
        return record == values.end() ? "none" : std::get<std::string>(record->second);
    }

    /// Quits, and moves the data folder onto a disk of its own; null where none can be mounted.
    std::unique_ptr<SmallDisk> OnSmallDisk(int kilobytes, int inodes = 64) {
        Quit();
        const TempDir kept;
        fs::copy(dataDir.Path(), kept.Path(), fs::copy_options::recursive);
        auto disk = std::make_unique<SmallDisk>(dataDir.Path(), kilobytes, inodes);
        if (!disk->Mounted())
            return nullptr;
        fs::copy(kept.Path(), dataDir.Path(), fs::copy_options::recursive);
        return disk;
    }

    /// Starts the game on the data folder `folder` in place of the usual one.
    void LaunchIn(const fs::path& folder) {
        const auto binDir = fs::read_symlink("/proc/self/exe").parent_path();
        engine = std::make_unique<Engine>(EngineConfig{
            .dataDir = folder, .assetsDir = binDir / "assets", .startTime = startTime});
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

/// Runs `sql` on a store that is not open. A value changed so keeps its old checksum.
void Alter(const fs::path& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(handle);
}

/// The first column of the first row of `sql` on a store that is not open, as text.
std::string Query(const fs::path& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    std::string result = "no row";
    if (statement && sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return result;
}

/// The names of the files in `folder` that were set aside as damaged.
std::vector<std::string> SetAsideIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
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

TEST_F(StoresTest, AnUnreadableRecordIsTakenFromTheLastGoodCopyAndElseDropped) {
    SaveStore::Save("record", "good"); // The first write of a run is backed up.
    SaveStore::Save("other", "kept");
    SaveStore::Save("record", "garbled");
    EXPECT_EQ(LoadRecord(), "good");

    SaveStore::Save("record", "garbled");
    Relaunch(); // And so is the last.
    EXPECT_EQ(LoadRecord(), "none");
    EXPECT_FALSE(SaveStore::KeyExists("record"));
    EXPECT_TRUE(SaveStore::KeyExists("other"));
    EXPECT_EQ(SetAsideIn(dataDir.Path()), std::vector<std::string>{});

    SaveStore::Save("record", "new");
    EXPECT_EQ(RecordOnDisk(), "new");
}

TEST_F(StoresTest, ADamagedValueIsMendedAloneAndEveryChangeOfTheSessionStays) {
    // Each key as its setter stores it, and what a damaged file could hold there instead with a
    // sound checksum, which only the key's reader can tell from a good value.
    const struct {
        const char* store;
        const char* key;
        std::vector<StoredValue> wrong;
        std::function<bool()> readsGood;
    } cases[] = {
        {"prefs.db",
         "FirstTimeTryCar",
         {"1", 1.0, int64_t{1} << 40, int64_t{INT32_MIN} - 1},
         [] { return Prefs::GetInt("FirstTimeTryCar") == 1; }},
        {"prefs.db",
         "Sound",
         {int64_t{1}, "0.5", 1e39, -1e300, std::nan("")},
         [] { return Prefs::GetFloat("Sound") == 0.5f; }},
        {"prefs.db",
         "LastDailyClaim",
         {int64_t{2026}, 0.5},
         [] { return Prefs::GetString("LastDailyClaim") == "2026-01-31"; }},
        {"save.db", "record", {int64_t{7}, 0.5, "garbled"}, [] { return LoadRecord() == "good"; }},
    };
    // And what fails its checksum: a value of no kind a store holds, or one changed in the file.
    const char* changed[] = {"NULL", "x'01'", "'2026-01-30'"};
    Prefs::SetInt("FirstTimeTryCar", 1);
    Prefs::SetFloat("Sound", 0.5f);
    Prefs::SetString("LastDailyClaim", "2026-01-31");
    SaveStore::Save("record", "good");
    int round = 0;
    for (const auto& test : cases) {
        // Named locals, since clang cannot yet capture a structured binding in a lambda.
        const char* store = test.store;
        const char* key = test.key;
        const std::function<bool()>& readsGood = test.readsGood;
        std::vector<std::function<void()>> harms;
        for (const StoredValue& value : test.wrong)
            harms.emplace_back([&, value] { Database(File(store)).Write({key}, {{key, value}}); });
        for (const char* value : changed)
            harms.emplace_back([&, value] {
                Alter(File(store),
                      fmt::format("UPDATE entries SET value = {} WHERE key = '{}'", value, key));
            });
        for (size_t harm = 0; harm < harms.size(); ++harm) {
            SCOPED_TRACE(fmt::format("{}, damage {}", key, harm));
            Quit();
            harms[harm]();
            Launch();
            ++round;
            // The first write of the session makes the last good copy, damage and all.
            Prefs::SetInt("Round", round);
            SaveStore::Save("progress", std::to_string(round));
            Prefs::SetInt("WordNumber", round);
            EXPECT_TRUE(readsGood());
            Prefs::SetInt("LetterPos", round);
            const auto expectSession = [&] {
                EXPECT_TRUE(readsGood());
                EXPECT_EQ(Prefs::GetInt("Round"), round);
                EXPECT_EQ(Prefs::GetInt("WordNumber"), round);
                EXPECT_EQ(Prefs::GetInt("LetterPos"), round);
                std::string progress;
                SaveStore::Load("progress", [&](const std::string& stored) { progress = stored; });
                EXPECT_EQ(progress, std::to_string(round));
            };
            Relaunch();
            expectSession();
            // The last good copy holds it all too.
            Quit();
            for (const char* part : {"", "-wal", "-shm"})
                fs::remove(File(std::string(store) + part));
            Launch();
            expectSession();
            EXPECT_EQ(SetAsideIn(dataDir.Path()), std::vector<std::string>{});
        }
    }
}

TEST_F(StoresTest, DamageInTheStoreAndItsLastGoodCopyKeepsEverySoundValueOfEither) {
    // The keys damaged in the file and in its copy, and the damage, as SQL.
    const struct {
        std::vector<const char*> inFile;
        std::vector<const char*> inCopy;
        const char* damage;
    } cases[] = {
        {{"Quality"}, {"Quality"}, "'high'"},
        {{"Quality", "CarControl"}, {"Quality", "CarControl"}, "'high'"},
        {{"Quality", "CarControl"}, {"CarControl"}, "'high'"},
        {{"Quality"}, {"CarControl"}, "'high'"},
        {{"Quality"}, {"CarControl"}, "NULL"},
        {{"Sound"}, {"Sound"}, "NULL"},
    };
    const std::map<std::string, StoredValue> good = {{"FirstTimeTryCar", int64_t{1}},
                                                     {"Quality", int64_t{3}},
                                                     {"CarControl", int64_t{1}},
                                                     {"Sound", 0.5}};
    for (const auto& test : cases) {
        const std::vector<const char*>& inFile = test.inFile;
        const std::vector<const char*>& inCopy = test.inCopy;
        const char* damage = test.damage;
        SCOPED_TRACE(
            fmt::format("{} / {} as {}", fmt::join(inFile, ", "), fmt::join(inCopy, ", "), damage));
        Quit();
        for (const auto& entry : fs::directory_iterator(dataDir.Path()))
            fs::remove_all(entry.path());
        Launch();
        for (const auto& [key, value] : good)
            Service<Stores>().prefs.Set(key, value);
        Quit();
        const auto spoil = [&](const char* store, const std::vector<const char*>& keys) {
            for (const char* key : keys)
                Alter(File(store),
                      fmt::format("UPDATE entries SET value = {} WHERE key = '{}'", damage, key));
        };
        spoil("prefs.db", inFile);
        spoil("prefs.db.backup", inCopy);
        const auto expectSound = [&] {
            for (const auto& [key, value] : good) {
                const bool lost = std::ranges::find(inFile, key) != inFile.end() &&
                                  std::ranges::find(inCopy, key) != inCopy.end();
                const StoredValue* stored = Service<Stores>().prefs.Find(key);
                if (lost)
                    EXPECT_EQ(stored, nullptr) << key;
                else
                    EXPECT_TRUE(stored && *stored == value) << key;
            }
        };
        Launch();
        expectSound();
        Relaunch();
        expectSound();
        // The copy made from the mended store holds every sound value too.
        Prefs::SetInt("other", 1);
        Quit();
        fs::remove(File("prefs.db"));
        Launch();
        expectSound();
        EXPECT_EQ(SetAsideIn(dataDir.Path()), std::vector<std::string>{});
    }
}

TEST_F(StoresTest, AStoreMendedWithNoCopyToHelpIsStillBackedUp) {
    Prefs::SetInt("kept", 1);
    Prefs::SetInt("damaged", 2);
    Quit();
    for (const char* part : {".backup", ".backup-wal"})
        fs::remove(File(std::string("prefs.db") + part));
    Alter(File("prefs.db"), "UPDATE entries SET value = NULL WHERE key = 'damaged'");
    Launch();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("damaged"));
    Prefs::SetInt("new", 3);
    Quit();
    fs::remove(File("prefs.db"));
    Launch();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_EQ(Prefs::GetInt("new"), 3);
}

TEST_F(StoresTest, AValueFoundDamagedLateNeverComesBackOlderThanTheNewestCopy) {
    Prefs::SetInt("Quality", 1);
    Relaunch();                  // The copy read at the start holds 1.
    Prefs::SetInt("Quality", 2); // The first write of the session: the copy holds 2.
    Service<Stores>().prefs.Set("Quality", "high");
    EXPECT_EQ(Prefs::GetInt("Quality"), 2);
}

TEST_F(StoresTest, AStoreWrittenBeforeThereWereChecksumsReadsAndGainsThemWithItsNextWrite) {
    for (const char* name : {"prefs.db", "save.db"}) {
        SCOPED_TRACE(name);
        Quit();
        for (const auto& entry : fs::directory_iterator(dataDir.Path()))
            fs::remove_all(entry.path());
        Alter(File(name),
              "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
              "INSERT INTO entries VALUES ('int', -7), ('float', 0.5), ('text', 'it''s')");
        fs::copy_file(File(name), File(std::string(name) + ".backup"));
        Launch();
        const auto store = [&]() -> KeyValueStore& {
            return name == std::string("prefs.db") ? Service<Stores>().prefs
                                                   : Service<Stores>().save;
        };
        const auto expectRead = [&] {
            EXPECT_EQ(*store().Find("int"), StoredValue{int64_t{-7}});
            EXPECT_EQ(*store().Find("float"), StoredValue{0.5});
            EXPECT_EQ(*store().Find("text"), StoredValue{"it's"});
        };
        expectRead();
        Quit();
        // Reading writes nothing: the store keeps its shape, with no checksum column.
        EXPECT_EQ(Query(File(name), "SELECT count(*) FROM entries WHERE checksum IS NULL"),
                  "no row");
        Launch();
        store().Set("new", int64_t{1});
        Quit();
        for (const std::string& file : {std::string(name), fmt::format("{}.backup", name)})
            EXPECT_EQ(Query(File(file), "SELECT count(*) FROM entries WHERE checksum IS NULL"), "0")
                << file;
        // Now a value changed in the file is caught.
        Alter(File(name), "UPDATE entries SET value = 8 WHERE key = 'int'");
        Launch();
        expectRead();
        EXPECT_EQ(*store().Find("new"), StoredValue{int64_t{1}});
        EXPECT_EQ(SetAsideIn(dataDir.Path()), std::vector<std::string>{});
    }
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

/// A socket bound at `path`, as another program might leave one.
void MakeSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socket);
}

TEST_F(StoresTest, WhatStandsBesideAStoreAndIsNoPlainFileIsSetAsideUnopened) {
    const TempDir elsewhere;
    const fs::path theirs = elsewhere.Path() / "theirs";
    std::ofstream(theirs) << "not the game's";
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> odd{
        {"folder", [](const fs::path& entry) { fs::create_directory(entry); }},
        {"FIFO", [](const fs::path& entry) { mkfifo(entry.c_str(), 0600); }},
        {"socket", MakeSocket},
        {"dangling link",
         [&](const fs::path& entry) { fs::create_symlink(File("nowhere"), entry); }},
        {"link to /dev/zero",
         [](const fs::path& entry) { fs::create_symlink("/dev/zero", entry); }},
        {"link to /dev/urandom",
         [](const fs::path& entry) { fs::create_symlink("/dev/urandom", entry); }},
        {"link to a file elsewhere",
         [&](const fs::path& entry) { fs::create_symlink(theirs, entry); }},
        {"link to a folder elsewhere",
         [&](const fs::path& entry) { fs::create_symlink(elsewhere.Path(), entry); }},
        {"second name of a file elsewhere",
         [&](const fs::path& entry) { fs::create_hard_link(theirs, entry); }},
    };
    // The last two are those of the last good copy while it is made.
    for (const char* journal : {"save.db-journal", "save.db-wal", "save.db-shm",
                                "save.db.backup.new-journal", "save.db.backup.new-wal"}) {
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
            SaveStore::Save("record", "saved");
            EXPECT_EQ(RecordOnDisk(), "saved");
            Quit();
            EXPECT_EQ(RecordInBackup(), "saved");
            EXPECT_FALSE(fs::exists(File("save.db.damaged-1")));
            EXPECT_TRUE(fs::exists(
                fs::symlink_status(File(journal + (".damaged-" + std::to_string(i + 1))))));
            Launch();
        }
    }
    EXPECT_EQ(ReadFile(theirs), "not the game's");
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

TEST_F(StoresTest, AKeyThatAStoreLostComesBackFromItsLastGoodCopyAlone) {
    const std::vector<std::pair<std::string, const char*>> lost{
        {"deleted", "DELETE FROM entries WHERE key = 'record'"},
        {"a bit flipped in its key", "UPDATE entries SET key = 'recorc' WHERE key = 'record'"},
        // What one bit flipped in the row's header makes of it: the same bytes, as a blob.
        {"a bit flipped in the kind of its key",
         "UPDATE entries SET key = CAST(key AS BLOB) WHERE key = 'record'"},
    };
    for (size_t i = 0; i < lost.size(); ++i) {
        SCOPED_TRACE(lost[i].first);
        SaveStore::Save("record", "good");
        Quit();
        Alter(File("save.db"), lost[i].second);
        Alter(File("save.db"), "UPDATE entries SET value = 'new' WHERE key = 'other'");
        Launch();
        SaveStore::Save("other", "newer");
        EXPECT_EQ(LoadRecord(), "good");
        EXPECT_FALSE(SaveStore::KeyExists("recorc"));
        Relaunch();
        EXPECT_EQ(LoadRecord(), "good");
        EXPECT_EQ(RecordOnDisk(), "good");
        EXPECT_TRUE(SaveStore::KeyExists("other"));
        EXPECT_EQ(SetAsideIn(dataDir.Path()), std::vector<std::string>{});
        Quit();
        EXPECT_EQ(RecordInBackup(), "good");
        Launch();
        // What is written of it later is what the next start reads.
        SaveStore::Save("record", "later");
        Relaunch();
        EXPECT_EQ(LoadRecord(), "later");
    }
}

TEST_F(StoresTest, ADamagedLastGoodCopyBesideASoundStoreIsKeptAsideAndNotWrittenOver) {
    SaveStore::Save("record", "good");
    Quit();
    Alter(File("save.db"), "DELETE FROM entries WHERE key = 'record'");
    const std::string copy = ReadFile(File("save.db.backup"));
    // The copy's first table page, cut to nothing: the copy fails its check.
    std::string damaged = copy;
    damaged.replace(4096, 8, 8, '\x07');
    std::ofstream(File("save.db.backup"), std::ios::binary) << damaged;
    Launch();
    SaveStore::Save("other", "anything");
    Quit();
    EXPECT_EQ(ReadFile(File("save.db.backup.damaged-1")), damaged);
    EXPECT_EQ(RecordInBackup(), "none");
}

TEST_F(StoresTest, AKeyRemovedOnPurposeLeavesTheLastGoodCopyAtOnce) {
    SaveStore::Save("record", "kept");
    SaveStore::Save("other", "removed");
    Prefs::SetInt("int", 1);
    Prefs::SetInt("other", 2);
    Relaunch();
    SaveStore::Save("record", "progress");
    SaveStore::DeleteKey("other");
    Prefs::DeleteKey("other");
    // Were the game stopped now, its last good copies would be as new as its stores.
    EXPECT_EQ(RecordInBackup(), "progress");
    for (const char* store : {"save.db", "prefs.db"})
        EXPECT_FALSE(Database(File(store + std::string(".backup")), Database::Access::Snapshot)
                         .ReadAll()
                         .contains("other"))
            << store;
    Relaunch();
    Prefs::DeleteAll();
    Relaunch();

    EXPECT_EQ(LoadRecord(), "progress");
    EXPECT_FALSE(SaveStore::KeyExists("other"));
    EXPECT_FALSE(Prefs::HasKey("int"));
    EXPECT_EQ(log.Count("Damaged data"), 0);
}

TEST_F(StoresTest, ADamagedStoreOnAFullDiskPlaysOnFromItsLastGoodCopyAndWritesItWithRoom) {
    const std::string good(16 * 1024, 'g'); // More than the room left in one of the cases.
    const std::vector<std::pair<std::string, std::function<void()>>> damage{
        {"a record that its reader refuses",
         [&] {
             Database(File("save.db")).Write({"record"}, {{"record", std::string("garbled")}});
         }},
        {"a file that is no store",
         [&] { std::ofstream(File("save.db"), std::ios::binary) << std::string(8192, 'x'); }},
    };
    for (const auto& [kind, harm] : damage) {
        for (const long free : {0L, 8L * 1024}) {
            SCOPED_TRACE(kind + ", " + std::to_string(free) + " bytes free");
            if (!engine)
                Launch(); // On the folder as it was before the last small disk.
            SaveStore::Save("record", good);
            SaveStore::Save("other", "kept");
            const auto disk = OnSmallDisk(512);
            if (!disk)
                GTEST_SKIP() << "no file system can be mounted here";
            harm();
            disk->Fill(free);
            Launch();
            EXPECT_EQ(LoadRecord(), good);
            EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Full);
            SaveStore::Save("record", "newer");
            EXPECT_EQ(RecordInBackup(), good);

            disk->MakeRoom();
            SaveStore::Save("record", "newest");
            EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::None);
            EXPECT_EQ(RecordOnDisk(), "newest");
            Relaunch();
            EXPECT_EQ(LoadRecord(), "newest");
            EXPECT_TRUE(SaveStore::KeyExists("other"));
            EXPECT_EQ(RecordInBackup(), "newest");
            // Only a file that is damaged itself is set aside.
            EXPECT_EQ(fs::exists(File("save.db.damaged-1")), kind == "a file that is no store");
            Quit();
        }
    }
}

TEST_F(StoresTest, NoInodesLeftIsAFullDisk) {
    SaveStore::Save("record", "kept");
    Prefs::SetInt("int", 1);
    const auto disk = OnSmallDisk(1024);
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    disk->FillInodes();
    Launch();
    EXPECT_EQ(LoadRecord(), "kept");
    EXPECT_EQ(Prefs::GetInt("int"), 1);
    SaveStore::Save("record", "newer");
    EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Full);

    disk->MakeRoom();
    Prefs::SetInt("int", 2);
    EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::None);
    Relaunch();
    EXPECT_EQ(LoadRecord(), "newer");
    EXPECT_EQ(Prefs::GetInt("int"), 2);
    EXPECT_EQ(log.Count("Damaged data"), 0);
    Quit();
}

TEST_F(StoresTest, ADiskThatFillsInTheMiddleOfAWriteIsFull) {
    SaveStore::Save("record", "old");
    const auto disk = OnSmallDisk(512);
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    const fs::path settings = File("settings");
    const std::string old(12 * 1024, 's'); // A copy of it fits in part, and comes back as EIO.
    std::ofstream(settings, std::ios::binary) << old;
    Launch();
    disk->Fill(8 * 1024);

    // Each write is larger than the room left, and stops half way.
    try {
        RewriteFileStart(settings, "new");
        ADD_FAILURE() << "the copy was written";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOSPC) << error.what();
    }
    EXPECT_EQ(ReadFile(settings), old);
    EXPECT_FALSE(fs::exists(File("settings.new")));
    SaveStore::Save("record", std::string(64 * 1024, 'n'));
    EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Full);
    EXPECT_EQ(RecordOnDisk(), "old");

    disk->MakeRoom();
    SaveStore::Save("other", "anything");
    EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::None);
    EXPECT_EQ(RecordOnDisk(), std::string(64 * 1024, 'n'));
    Quit();
}

/// The message with which `file` fails to open for a user who may not read it: root is let in
/// everywhere, so it opens the store as nobody.
std::string RefusalOf(const fs::path& file) {
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message = "opened";
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            message = "cannot become nobody";
        else
            try {
                const KeyValueStore store(file);
            } catch (const StorageError& error) {
                message = error.what();
            }
        (void)!write(channel[1], message.data(), message.size());
        _exit(0);
    }
    close(channel[1]);
    std::string message;
    char buffer[512];
    for (ssize_t size; (size = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, size);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return message;
}

TEST_F(StoresTest, AStoreOrJournalThatMayNotBeReadIsNamed) {
    SaveStore::Save("record", "kept");
    Quit();
    fs::permissions(dataDir.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    for (const char* unreadable : {"save.db.backup", "save.db-wal", "save.db"}) {
        SCOPED_TRACE(unreadable);
        std::ofstream{File(unreadable), std::ios::app};
        fs::permissions(File(unreadable), fs::perms::none);
        EXPECT_EQ(RefusalOf(File("save.db")),
                  File(unreadable).string() + ": may not be read (Permission denied)");
    }
}

/// The journal that a kill in the middle of a large write leaves: hot, so that SQLite rolls it
/// back into whatever file it next finds in its store's place.
std::string HotJournal() {
    const TempDir folder;
    const fs::path file = folder.Path() / "killed.db";
    Alter(file, "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                "INSERT INTO entries SELECT 'other-' || i, randomblob(1000) FROM n");
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        // So small a cache writes changed pages to the file, after their journal, before the end.
        sqlite3_exec(handle, "PRAGMA cache_size = 1; BEGIN; UPDATE entries SET value = 'new'",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return ReadFile(file.string() + "-journal");
}

TEST_F(StoresTest, ADamagedStoreGoesAsideWithItsJournalAndLeavesTheLastGoodCopyWhole) {
    const std::string journal = HotJournal();
    ASSERT_GT(journal.size(), 4096u);
    const std::vector<std::pair<std::string, std::function<void()>>> damaged{
        {"folder", [&] { fs::create_directory(File("save.db")); }},
        {"FIFO", [&] { mkfifo(File("save.db").c_str(), 0600); }},
    };
    SaveStore::Save("record", "good");
    int setAside = 0;
    for (const auto& [kind, harm] : damaged) {
        SCOPED_TRACE(kind);
        Quit();
        for (const char* part : {"", "-wal", "-shm"})
            fs::remove(File(std::string("save.db") + part));
        harm();
        std::ofstream(File("save.db-journal"), std::ios::binary) << journal;
        Launch();
        EXPECT_EQ(LoadRecord(), "good");
        // The journal stays with what it belongs to, so that the damaged store is kept whole.
        EXPECT_EQ(ReadFile(File(fmt::format("save.db.damaged-{}-journal", ++setAside))), journal);
        Relaunch();
        EXPECT_EQ(LoadRecord(), "good");
        EXPECT_EQ(RecordInBackup(), "good");
    }
}

TEST_F(StoresTest, ADamagedStoreWhoseCopyHasNoRoomToTakeItsPlaceLosesNoKeyToTheFirstWrite) {
    Prefs::SetInt("FirstTimeTryCar", 1);
    Prefs::SetString("Garage", std::string(48 * 1024, 'g')); // The copy takes 56 KB with it.
    const auto disk = OnSmallDisk(1024);
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    std::ofstream(File("prefs.db"), std::ios::binary) << "this is no database";
    disk->Fill(32 * 1024); // Room for a small store, not for the copy.
    Launch();
    EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
    // Were it written to a store of its own, that store would become the last good copy.
    Prefs::SetInt("Sound", 1);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);

    disk->MakeRoom();
    Prefs::SetInt("Sound", 2);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
    EXPECT_EQ(Prefs::GetInt("Sound"), 2);
    EXPECT_EQ(Prefs::GetString("Garage").size(), 48u * 1024);
    Quit();
}

TEST_F(StoresTest, AKeyRemovedWhereNoCopyCanBeMadeKeepsTheProgressOfTheSession) {
    SaveStore::Save("record", "last session");
    SaveStore::Save("other", "removed");
    const auto disk = OnSmallDisk(1024);
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    Launch();
    SaveStore::Save("other", "first save"); // The session's first write makes the copy.
    SaveStore::Save("other", "last written");
    const std::string progress(48 * 1024, 'p');
    SaveStore::Save("record", progress); // A copy now takes 56 KB.
    disk->Fill(32 * 1024);               // Room for the removal, not for a copy.
    SaveStore::DeleteKey("other");
    Relaunch();
    EXPECT_EQ(LoadRecord().size(), progress.size()) << "the session's progress is kept";
    // The removal may be lost, but the key never comes back older than it was last written.
    std::string other = "none";
    SaveStore::Load("other", [&](const std::string& record) { other = record; });
    EXPECT_NE(other, "first save");

    disk->MakeRoom();
    SaveStore::Save("record", "newer");
    Relaunch();
    EXPECT_EQ(LoadRecord(), "newer");
    EXPECT_EQ(RecordInBackup(), "newer");
    Quit();
}

TEST_F(StoresTest, AStoreInAFolderWithAnOddNameStillHasItsLastGoodCopy) {
    for (const char* name : {"Saves #2", "Saves ?2", "100%25 Saves"}) {
        SCOPED_TRACE(name);
        Quit();
        const fs::path folder = dataDir.Path() / name;
        fs::create_directories(folder);
        LaunchIn(folder);
        SaveStore::Save("record", "good");
        Quit();
        Alter(folder / "save.db", "DELETE FROM entries WHERE key = 'record'");
        // Whether the record comes back alone or with its whole store, it comes back, and the
        // copy never comes to hold less.
        for (int launch = 0; launch < 2; ++launch) {
            LaunchIn(folder);
            EXPECT_EQ(LoadRecord(), "good");
            SaveStore::Save("other", "anything");
            Quit();
        }
        const TempDir plain;
        fs::copy_file(folder / "save.db.backup", plain.Path() / "copy.db");
        const auto copy = Database(plain.Path() / "copy.db", Database::Access::Snapshot).ReadAll();
        EXPECT_TRUE(copy.contains("record"));
    }
}

/// Makes a file refuse every write, even root's, for as long as it lives; not on every file
/// system.
class Immutable {
public:
    explicit Immutable(const fs::path& file) : m_file(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        int flags = 0;
        m_set = m_file >= 0 && ioctl(m_file, FS_IOC_GETFLAGS, &flags) == 0 &&
                (flags |= FS_IMMUTABLE_FL, ioctl(m_file, FS_IOC_SETFLAGS, &flags) == 0);
    }
    Immutable(const Immutable&) = delete;
    ~Immutable() {
        int flags = 0;
        if (m_set && ioctl(m_file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(m_file, FS_IOC_SETFLAGS, &flags);
        }
        if (m_file >= 0)
            close(m_file);
    }

    bool Set() const { return m_set; }

private:
    int m_file;
    bool m_set = false;
};

TEST_F(StoresTest, AStoreOutOfRoomIsNamedFullWhateverTheOtherFailsOf) {
    const std::function<void(int)> write[] = {
        [](int value) { Prefs::SetInt("int", value); },
        [](int value) { SaveStore::Save("record", std::to_string(value)); },
    };
    const char* stores[] = {"prefs.db", "save.db"};
    for (const int full : {0, 1}) {
        SCOPED_TRACE(stores[full] + std::string(" is full"));
        const int other = 1 - full;
        write[0](1);
        write[1](1);
        {
            // The store's file and its journal, where the next write goes.
            const Immutable file(File(stores[other]));
            const Immutable journal(File(stores[other] + std::string("-wal")));
            if (!file.Set() || !journal.Set())
                GTEST_SKIP() << "no file can be made to refuse writes here";
            write[other](2);
            EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Unwritable);
            {
                const FullDisk disk;
                write[full](2);
            }
            // What the notice names.
            EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::Full);
            Quit();
        }
        Launch();
        write[0](3);
        write[1](3);
        EXPECT_EQ(SaveHealth::Current(), SaveHealth::Trouble::None);
    }
}

} // namespace

TEST_F(StoresTest, WhatAKillLeavesWhileAFileIsPutInPlaceIsNeverRead) {
    SaveStore::Save("record", "good");
    const std::string copy = ReadFile(File("save.db.backup"));
    SaveStore::Save("record", "garbled"); // Left in the journal by a store set aside, unread.
    const TempDir journal;
    fs::copy_file(File("save.db-wal"), journal.Path() / "wal");
    Quit();
    std::ofstream(File("save.db.backup"), std::ios::binary) << copy;
    const struct {
        const char* kind;
        std::function<void()> leave;
    } kills[] = {{"a journal of the store set aside",
                  [&] {
                      fs::remove(File("save.db"));
                      fs::copy_file(journal.Path() / "wal", File("save.db-wal"));
                  }},
                 {"a hot journal of the store set aside",
                  [&] {
                      for (const char* part : {"", "-wal", "-shm"})
                          fs::remove(File(std::string("save.db") + part));
                      std::ofstream(File("save.db-journal"), std::ios::binary) << HotJournal();
                  }},
                 {"half a copy of the last good copy",
                  [&] {
                      fs::remove(File("save.db"));
                      std::ofstream(File("save.db.new"), std::ios::binary) << copy.substr(0, 5000);
                  }},
                 {"half a new last good copy", [&] {
                      std::ofstream(File("save.db.backup.new"), std::ios::binary)
                          << copy.substr(0, 5000);
                  }}};
    for (const auto& [kind, leave] : kills) {
        SCOPED_TRACE(kind);
        leave();
        Launch();
        EXPECT_EQ(LoadRecord(), "good");
        SaveStore::Save("other", kind);
        Quit();
        EXPECT_EQ(RecordInBackup(), "good");
        EXPECT_FALSE(fs::exists(File("save.db.new")));
        EXPECT_FALSE(fs::exists(File("save.db.backup.new")));
        EXPECT_FALSE(fs::exists(File("save.db.backup.damaged-1")));
    }
}

/// Runs in `folder` while it lives.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : m_was(fs::current_path()) {
        fs::current_path(folder);
    }
    InFolder(const InFolder&) = delete;
    ~InFolder() { fs::current_path(m_was); }

private:
    fs::path m_was;
};

/// Saves a store in `folder`, then damages it twice: the last good copy is used each time.
void KeepsItsStore(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path file = folder / "save.db";
    const auto record = [&] {
        const KeyValueStore store(file);
        const StoredValue* value = store.Find("record");
        return value ? std::get<std::string>(*value) : "none";
    };
    {
        KeyValueStore store(file);
        store.Set("record", "good");
        store.Set("other", "kept");
    }
    EXPECT_EQ(record(), "good");
    // A store that lost its record gets it back only when its last good copy can be read.
    Database(file).Write({"record"}, {});
    EXPECT_EQ(record(), "good");
    std::ofstream(file, std::ios::binary) << "this is no database";
    EXPECT_EQ(record(), "good");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    // Only the file that is no database is set aside; the lost record was mended alone.
    EXPECT_EQ(names, (std::set<std::string>{"save.db", "save.db.backup", "save.db.damaged-1"}));
}

TEST_F(StoresTest, NoFolderNameChangesWhatIsOpened) {
    const std::string root = dataDir.Path().string();
    const InFolder inRoot(root);
    // Given to SQLite as they are, the first is read as a host, the second as a URI and the rest
    // as parts of one; the last as "..".
    const std::vector<std::string> folders{"/" + root + "/double slash",
                                           "file:data",
                                           "Saves #2",
                                           "a?b",
                                           "50%",
                                           "with space",
                                           "new\nline",
                                           "file:?x=%41#",
                                           root + "/%2e%2e"};
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        EXPECT_NO_THROW(KeepsItsStore(folder));
    }
    EXPECT_EQ(log.Count("Could not"), 0);
}
