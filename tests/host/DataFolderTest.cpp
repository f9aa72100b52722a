/*
 * Checks which folders host::DataFolder takes: how long the path may be, what becomes of something
 * odd in the lock's place, and how a link to nowhere is reported. One test runs a whole GameRun in
 * the folder and looks at the files it leaves; the others construct a DataFolder directly and look
 * at what it throws or leaves behind. They work in temporary folders of their own, so they share
 * no state.
 */
#include "host/DataFolder.h"
#include "host/GameRun.h"
#include "platform/core/TempDir.h"
#include "platform/storage/Stores.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

/// A folder under `root` whose full path takes `bytes`.
fs::path PathOfLength(const fs::path& root, size_t bytes) {
    // Needs a root shorter than `bytes`. A slash goes in where the size divides by 100, which
    // keeps the added names well under the 255 bytes that common file systems allow.
    std::string path = root.string() + '/';
    while (path.size() < bytes)
        path += path.back() != '/' && path.size() % 100 == 0 ? '/' : 'a';
    // The result must not end in a slash: for 301 bytes the loop adds one at size 300, and here it
    // becomes a `b` without changing the length.
    return path.back() == '/' ? path.substr(0, bytes - 1) + 'b' : path;
}

TEST(DataFolder, TheLongestPathItTakesHoldsEveryStoreAndItsBackup) {
    const TempDir root;
    LogCapture log;
    const fs::path folder = PathOfLength(root.Path(), host::DataFolder::kMaxPathBytes);
    ASSERT_EQ(folder.native().size(), host::DataFolder::kMaxPathBytes);
    {
        // The run lives in a scope of its own, so it has shut down before its files are checked
        // below.
        host::GameRun run({.dataDir = folder});
        run.engine().Get<Stores>().prefs.Set("Round", int64_t{1});
        run.engine().Get<Stores>().save.Set("user_data", std::string("{}"));
        run.engine().Quit();
    }
    for (const char* name : {"prefs.db.backup", "save.db.backup"})
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
    EXPECT_EQ(log.Count("Could not"), 0);
}

TEST(DataFolder, ALongerPathIsRefusedByNameBeforeAnythingIsMade) {
    const TempDir root;
    const fs::path tooLong = PathOfLength(root.Path(), host::DataFolder::kMaxPathBytes + 1);
    // A short link that leads there is just as long for the stores.
    fs::create_directories(tooLong.parent_path());
    const fs::path link = root.Path() / "short";
    fs::create_directory_symlink(tooLong.parent_path(), link);

    for (const fs::path& path : {tooLong, link / tooLong.filename()}) {
        try {
            const host::DataFolder folder(path);
            ADD_FAILURE() << path << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what())
                            .starts_with("the path of the data folder is "
                                         "too long"))
                << error.what();
        }
        EXPECT_FALSE(fs::exists(tooLong));
    }
}

TEST(DataFolder, AFolderOrALinkToNowhereInPlaceOfTheLockIsSetAside) {
    // The link's target lies in a folder `no` that does not exist either, so opening the lock for
    // writing cannot create a file through it.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> odd{
        {"folder", [](const fs::path& lock) { fs::create_directories(lock / "inside"); }},
        {"link to nowhere",
         [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "no/where", lock); }},
    };
    for (const auto& [kind, make] : odd) {
        SCOPED_TRACE(kind);
        const TempDir folder;
        make(folder.Path() / "lock");
        EXPECT_NO_THROW(host::DataFolder{folder.Path()});
        EXPECT_TRUE(fs::is_regular_file(folder.Path() / "lock"));
        // symlink_status looks at the link itself; plain fs::exists would follow the link to
        // nowhere and report nothing there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "lock.damaged-1")));
    }
}

TEST(DataFolder, ALinkToNowhereIsNamedAsOne) {
    const TempDir root;
    fs::create_symlink(root.Path() / "no/where", root.Path() / "link");
    for (const fs::path& path : {root.Path() / "link", root.Path() / "link/inside"}) {
        try {
            const host::DataFolder folder(path);
            ADD_FAILURE() << path << " was taken";
        } catch (const std::runtime_error& error) {
            // For `link/inside` the culprit is a parent of the path, so the message has to give
            // both the path asked for and the link.
            EXPECT_EQ(std::string(error.what()),
                      "cannot write to the data folder " + path.string() + ": " +
                          (root.Path() / "link").string() + " is a link that leads nowhere, to " +
                          (root.Path() / "no/where").string());
        }
    }
}

} // namespace
