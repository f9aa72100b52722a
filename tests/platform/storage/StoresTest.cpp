#include "platform/storage/Stores.h"
#include "platform/core/Content.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveStore.h"
#include "support/EngineTest.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

/// Makes every write to a file fail while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

class StoresTest : public EngineTest {
protected:
    fs::path File(const std::string& name) const { return dataDir.Path() / name; }

    /// What a restart would find if the game were killed this instant.
    std::string RecordOnDisk() const {
        const TempDir copy;
        fs::copy(dataDir.Path(), copy.Path());
        return std::get<std::string>(*KeyValueStore(copy.Path() / "save.db").Find("record"));
    }

    /// The record as a reader finds it that cannot make sense of "garbled".
    static std::string LoadRecord() {
        std::string loaded = "none";
        SaveStore::Load("record", [&](const std::string& record) {
            if (record == "garbled")
                throw std::runtime_error("unreadable");
            loaded = record;
        });
        return loaded;
    }
};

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
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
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

} // namespace
