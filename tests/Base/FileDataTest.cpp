/*
 * Runs FileData against real files in one slot, with wrong content, odd kinds of file, oversized
 * files and a failing write planted at its path. The fixture's Save and Load reduce a record to
 * its name, so that the tests compare plain strings. After each disturbance the slot must be
 * usable again, and several tests also look for the displaced file under a numbered damaged name.
 */
#include "Base/save/FileData.h"
#include "Base/records/PlayerDataBase.h"
#include "Base/records/SpecialItem.h"
#include "platform/core/Content.h"
#include "support/EngineTest.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class FileDataTest : public EngineTest {
protected:
    static void Save(const std::string& name, const FileData::ErrorCallback& error = {}) {
        PlayerDataBase player{.name = name};
        FileData::Save("slot", player, error);
    }

    // Turns a missing result into the text "no data", so no test may save a player of that name.
    static std::string Load() {
        const auto player = FileData::Load<PlayerDataBase>("slot");
        return player ? player->name : "no data";
    }

    const std::filesystem::path file = dataDir.Path() / "slot.gd";
};

TEST_F(FileDataTest, AShorterSaveKeepsTheOldTail) {
    EXPECT_EQ(Load(), "no data");
    Save(std::string(500, 'x'));
    const std::string before = ReadFile(file);

    Save("Ana");
    EXPECT_EQ(Load(), "Ana");
    // The first save holds 500 letters, so its file runs well past byte 300. The bytes from there
    // on must survive a save of three letters.
    EXPECT_EQ(ReadFile(file).substr(300), before.substr(300));
    EXPECT_FALSE(exists(dataDir.Path() / "slot.gd.damaged-1"));

    FileData::Delete("slot");
    EXPECT_EQ(Load(), "no data");
    EXPECT_EQ(log.Count("[FileData]"), 0);
}

TEST_F(FileDataTest, AnUnreadableFileIsReportedOnceAndKeptWhenReplaced) {
    SpecialItem otherType;
    FileData::Save("other", otherType);
    int number = 0;
    // The first content is a well-formed save of another type, the second is no save at all. Both
    // must be treated alike.
    for (const std::string& bytes : {ReadFile(dataDir.Path() / "other.gd"), std::string("junk")}) {
        std::ofstream(file) << bytes;
        EXPECT_EQ(Load(), "no data");
        EXPECT_EQ(ReadFile(file), bytes);

        Save("Ana");
        EXPECT_EQ(Load(), "Ana");
        // The count covers two loads and a save in each round, so one bad file gives one log line
        // however often it is met.
        EXPECT_EQ(log.Count("[FileData]"), ++number);
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), number)), bytes);
    }
}

TEST_F(FileDataTest, AStreamWithNoRootObjectReadsAsNoSave) {
    Save("Ana");
    // A whole stream, header and end, whose header names no root: there is nothing in it to read.
    const std::string noRoot("\0\0\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0\x0b", 18);
    std::ofstream(file, std::ios::binary) << noRoot;
    EXPECT_EQ(Load(), "no data");

    Save("Bea");
    EXPECT_EQ(Load(), "Bea");
}

TEST_F(FileDataTest, WhatIsNoFileInItsPlaceIsReportedAndMovedAsideBySaving) {
    const std::vector<std::pair<std::string, std::function<void()>>> odd{
        {"folder", [&] { std::filesystem::create_directory(file); }},
        {"FIFO", [&] { mkfifo(file.c_str(), 0600); }},
        {"link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    for (size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE(odd[i].first);
        // Takes away the save of the round before; in the first round there is nothing to remove,
        // which is no error.
        std::filesystem::remove(file);
        odd[i].second();
        // Opening a FIFO for reading would block without a writer, and /dev/zero has no end, so
        // Load must turn both down without reading them through.
        EXPECT_EQ(Load(), "no data");

        int failures = 0;
        Save("Ana", [&](const std::exception&) { ++failures; });
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(Load(), "Ana");
        // Each round moves one more thing aside, and the numbers start at 1, hence i + 1.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}.damaged-{}", file.string(), i + 1))));
    }
}

TEST_F(FileDataTest, WhatIsNoFileWhereTheNextSaveIsDraftedIsMovedAside) {
    const std::filesystem::path draft = file.string() + ".new";
    // The folder is not empty, so a plain remove could not clear it out of the way.
    const std::vector<std::pair<std::string, std::function<void()>>> odd{
        {"folder", [&] { std::filesystem::create_directories(draft / "inside"); }},
        {"FIFO", [&] { mkfifo(draft.c_str(), 0600); }},
        {"dangling link",
         [&] { std::filesystem::create_symlink(draft.string() + "-gone", draft); }},
    };
    Save("Ana");
    for (size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE(odd[i].first);
        odd[i].second();
        int failures = 0;
        Save(odd[i].first, [&](const std::exception&) { ++failures; });
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(Load(), odd[i].first);
        // symlink_status looks at the link itself. A plain exists would follow the dangling link
        // to its absent target and report false.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}.damaged-{}", draft.string(), i + 1))));
    }
}

TEST_F(FileDataTest, AFileLargerThanAnySaveIsMovedAsideRatherThanCopiedAtEachSave) {
    namespace fs = std::filesystem;
    constexpr uintmax_t kLargest = 8 << 20;
    Save("Ana");
    fs::resize_file(file, kLargest + 1); // Sparse, and still a save at its start.
    EXPECT_EQ(Load(), "Ana");
    Save("Bea");
    EXPECT_EQ(Load(), "Bea");
    // The new file is small again: the old tail is not carried over from a file above the cap.
    EXPECT_LT(fs::file_size(file), 4096u);
    EXPECT_EQ(fs::file_size(dataDir.Path() / "slot.gd.damaged-1"), kLargest + 1);

    // One at the cap may still be ours, and keeps its length like any other.
    fs::resize_file(file, kLargest);
    // The cap itself is still allowed: at exactly 8388608 bytes the file is written in the usual
    // way, one byte more and it is moved aside.
    Save("Cy");
    EXPECT_EQ(Load(), "Cy");
    EXPECT_EQ(fs::file_size(file), kLargest);
    EXPECT_FALSE(exists(dataDir.Path() / "slot.gd.damaged-2"));
}

TEST_F(FileDataTest, AWriteThatFailsHalfWayLeavesTheOldSave) {
    Save("Ana");

    // A cap on file size stands in for a full disk.
    rlimit normal;
    getrlimit(RLIMIT_FSIZE, &normal);
    // Lowers the soft limit alone. The hard limit stays as it was, so the process can raise the
    // soft one again afterwards.
    const rlimit full{1000, normal.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that FileData can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int failures = 0;
    Save(std::string(5000, 'x'), [&](const std::exception&) { ++failures; });
    // The limit covers the whole process, so it is lifted before the checks and whatever they may
    // write.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Load(), "Ana");
    EXPECT_FALSE(exists(dataDir.Path() / "slot.gd.new"));
}

} // namespace
