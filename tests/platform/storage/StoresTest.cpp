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

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <sqlite3.h>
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
    // The keys that hold text in the file, and those that hold it in its copy too, read in order.
    const struct {
        std::vector<const char*> wrongInFile;
        std::vector<const char*> wrongInBoth;
    } cases[] = {
        {{"Quality"}, {"Quality"}},
        {{"Quality", "CarControl"}, {"Quality", "CarControl"}},
        {{"Quality", "CarControl"}, {"CarControl"}},
    };
    for (const auto& [wrongInFile, wrongInBoth] : cases) {
        SCOPED_TRACE(
            fmt::format("{} / {}", fmt::join(wrongInFile, ", "), fmt::join(wrongInBoth, ", ")));
        Quit();
        for (const auto& entry : fs::directory_iterator(dataDir.Path()))
            fs::remove_all(entry.path());
        Launch();
        Prefs::SetInt("FirstTimeTryCar", 1);
        Prefs::SetInt("Quality", 3);
        Prefs::SetInt("CarControl", 1);
        Quit();
        const auto spoil = [this](const char* store, const std::vector<const char*>& keys) {
            for (const char* key : keys)
                Alter(
                    File(store),
                    fmt::format("UPDATE entries SET value = 'high' WHERE key = '{}'", key).c_str());
        };
        spoil("prefs.db", wrongInFile);
        spoil("prefs.db.backup", wrongInBoth);
        Launch();
        // A key good in the copy reads as the copy holds it; one wrong there too as its default.
        const std::map<std::string, int> good = {{"Quality", 3}, {"CarControl", 1}};
        for (const char* key : wrongInFile) {
            const bool inCopy =
                std::ranges::find(wrongInBoth, std::string_view(key)) != wrongInBoth.end();
            EXPECT_EQ(Prefs::GetInt(key, -1), inCopy ? -1 : good.at(key)) << key;
        }
        EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
        Relaunch();
        for (const char* key : wrongInBoth)
            EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetInt("FirstTimeTryCar"), 1);
        EXPECT_TRUE(fs::exists(File("prefs.db.damaged-1")));
        EXPECT_FALSE(fs::exists(File("prefs.db.backup.damaged-1")));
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

TEST_F(StoresTest, AStoreThatLacksAKeyOfItsLastGoodCopyIsDamage) {
    const std::vector<std::pair<std::string, const char*>> lost{
        {"deleted", "DELETE FROM entries WHERE key = 'record'"},
        {"a bit flipped in its key", "UPDATE entries SET key = 'recorc' WHERE key = 'record'"},
    };
    for (size_t i = 0; i < lost.size(); ++i) {
        SCOPED_TRACE(lost[i].first);
        SaveStore::Save("record", "good");
        Quit();
        Alter(File("save.db"), lost[i].second);
        Launch();
        EXPECT_EQ(LoadRecord(), "good");
        EXPECT_TRUE(fs::exists(File("save.db.damaged-" + std::to_string(i + 1))));
        SaveStore::Save("other", "anything");
        Quit();
        EXPECT_EQ(RecordInBackup(), "good");
        Launch();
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
            EXPECT_TRUE(fs::exists(File("save.db.damaged-1")));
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
    // A store that lost its record is damage only when its last good copy can be read.
    Database(file).Write({"record"}, {});
    EXPECT_EQ(record(), "good");
    std::ofstream(file, std::ios::binary) << "this is no database";
    EXPECT_EQ(record(), "good");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"save.db", "save.db.backup", "save.db.damaged-1",
                                            "save.db.damaged-2"}));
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
