#include "host/services/LocalServices.h"
#include "host/services/EventLog.h"
#include "host/services/ServiceConditions.h"
#include "host/services/SideFile.h"
#include "platform/core/Content.h"
#include "platform/services/RemoteConfigClient.h"
#include "support/EngineTest.h"

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using LocalServices = EngineTest;

/// What a tester may leave in the data folder where the game expects a small file of its own.
enum class Stand { Regular, LinkToRegular, Missing, DanglingLink, LinkToZero, Pipe, Folder, Huge };

// Nothing may stand at `file` yet, or making the link, pipe or folder fails. The `.real` file is
// written whatever the stand, and stays beside it unless it is renamed into place. A failed ASSERT
// leaves only this function, not the test that called it.
void Lay(const fs::path& file, Stand stand) {
    const fs::path real = file.string() + ".real";
    std::ofstream(real) << "{}";
    switch (stand) {
    case Stand::Regular: fs::rename(real, file); break;
    case Stand::LinkToRegular: fs::create_symlink(real, file); break;
    case Stand::Missing: break;
    case Stand::DanglingLink: fs::create_symlink(file.string() + ".gone", file); break;
    case Stand::LinkToZero: fs::create_symlink("/dev/zero", file); break;
    // Opening a pipe to read normally waits for a writer, and none ever comes here, so a reader
    // must look at the kind of file first.
    case Stand::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
    case Stand::Folder: fs::create_directory(file); break;
    case Stand::Huge:
        fs::rename(real, file);
        // The shift is done in uintmax_t because 2 << 30 is 2^31, one more than a 32-bit int can
        // hold.
        fs::resize_file(file, uintmax_t{2} << 30); // Sparse: it takes no room on the disk.
        break;
    }
}

TEST_F(LocalServices, ASideFileIsReadOnlyWhenItIsARegularFileOfBoundedSize) {
    const struct {
        Stand stand;
        std::optional<std::string> bytes;
        const char* refusal;
    } cases[] = {
        {Stand::Regular, "{}", nullptr},
        {Stand::LinkToRegular, "{}", nullptr},
        {Stand::Missing, std::nullopt, nullptr},
        {Stand::DanglingLink, std::nullopt, nullptr},
        {Stand::LinkToZero, std::nullopt, "is not a regular file"},
        {Stand::Pipe, std::nullopt, "is not a regular file"},
        {Stand::Folder, std::nullopt, "is not a regular file"},
        {Stand::Huge, std::nullopt, "is larger than 1 MB"},
    };
    int number = 0;
    for (const auto& [stand, bytes, refusal] : cases) {
        SCOPED_TRACE(number);
        const fs::path file = dataDir.Path() / ("side-" + std::to_string(number++) + ".json");
        Lay(file, stand);
        try {
            // A missing file, or a link to nowhere, gives an empty optional; a refusal comes as an
            // exception. The next line fails the cases that should have thrown and did not.
            EXPECT_EQ(host::ReadSideFile(file), bytes);
            EXPECT_FALSE(refusal);
        } catch (const std::runtime_error& error) {
            // Has to be an ASSERT: the next line appends `refusal` to a string, which must not
            // happen with a null pointer.
            ASSERT_TRUE(refusal) << error.what();
            EXPECT_EQ(error.what(), file.string() + ": " + refusal);
        }
    }
}

TEST_F(LocalServices, AFileThatGrowsPastTheCapWhileReadIsRefused) {
    const fs::path file = dataDir.Path() / "remote-config.json";
    std::ofstream(file) << std::string(200, ' ');
    // The cap is inclusive: 200 bytes pass a cap of 200 and are too many for 199.
    EXPECT_EQ(host::ReadSideFile(file, 200)->size(), 200u);
    EXPECT_THROW(host::ReadSideFile(file, 199), std::runtime_error);
}

/// Each service goes on without its file, and says so once.
TEST_F(LocalServices, SideFilesThatAreNoFilesAreNamedOnceAndDoWithout) {
    for (const Stand stand : {Stand::LinkToZero, Stand::Pipe, Stand::Folder}) {
        SCOPED_TRACE(static_cast<int>(stand));
        Relaunch();
        for (const char* name : {"services.json", "remote-config.json", "events.jsonl"}) {
            // Clears what the last round left, since a link or pipe cannot be made over an
            // existing name. A link is removed itself; /dev/zero behind it is not touched.
            fs::remove_all(dataDir.Path() / name);
            Lay(dataDir.Path() / name, stand);
        }
        // Drops what the relaunch logged, so the counts below cover only the services' own
        // messages.
        log.lines.clear();

        host::InstallLocalServices(*engine);

        std::optional<ServiceTask> fetched;
        Service<RemoteConfigClient>().Fetch(0, [&](const ServiceTask& task) { fetched = task; });
        // Three events, yet the log must name events.jsonl once: a failed write is not reported
        // again for the next event.
        for (int i = 0; i < 3; ++i)
            Service<host::EventLog>().Append("event", "x_custom");
        RunSeconds(1);
        ASSERT_TRUE(fetched);
        EXPECT_EQ(fetched->state, ServiceTask::State::Faulted);

        for (const char* name : {"services.json", "remote-config.json", "events.jsonl"})
            EXPECT_EQ(log.Count(name), 1) << name;
    }
}

TEST_F(LocalServices, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    // The callback collects the addresses in a list instead of opening them.
    host::InstallLocalServices(*engine,
                               {.openWebPage = [&](const auto& url) { opened.push_back(url); }});
    for (const char* url : {"file:///etc/passwd", "market://details?id=x", "--help", "",
                            "https://a.example/ b", "https://a.example/b"})
        Service<Device>().OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/b"});
}

TEST_F(LocalServices, AMalformedConditionsFileIsNamedAndIgnored) {
    const auto file = dataDir.Path() / "services.json";
    for (const char* text :
         {"{", R"({"offline": true, "ads": {"behaviour": "Sleepy"}})",
          R"({"offline": true, "ads": {"delay": -1}})", R"({"offline": true, "adds": {}})"}) {
        std::ofstream(file) << text;
        log.lines.clear();
        // Three of the texts do say offline, so false here means that one bad value or unknown key
        // drops the whole file, not just that entry.
        EXPECT_FALSE(host::ServiceConditions::Read(file).offline) << text;
        EXPECT_EQ(log.Count("services.json"), 1) << text;
    }
}

TEST_F(LocalServices, TheEventLogStaysSmallAndKeepsTheNewestLinesWhole) {
    const auto file = dataDir.Path() / "events.jsonl";
    host::EventLog events(file, 500);
    for (int i = 0; i < 50; ++i)
        events.Append("event", "not \xff utf-8\n", {{"number", i}});

    // The cap holds for the log and for the older `.1` file separately, so together they may take
    // up to 1000 bytes.
    EXPECT_LE(std::filesystem::file_size(file), 500u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 500u);
    std::ifstream lines(file);
    int last = 0;
    // The text logged contains a line break and a byte that is not UTF-8. Both must be written so
    // that one event stays one line that parses, or this loop would stumble on it.
    for (std::string line; std::getline(lines, line);)
        last = Content::Parse(line, "line")["values"]["number"].Int();
    EXPECT_EQ(last, 49);
}

TEST_F(LocalServices, AnEventLogThatCannotMakeRoomStaysWithinItsCap) {
    const auto file = dataDir.Path() / "events.jsonl";
    // A folder that is not empty cannot be replaced by renaming a file onto it, so the old log has
    // nowhere to go.
    fs::create_directories(file.string() + ".1/taken");
    host::EventLog events(file, 500);
    for (int i = 0; i < 50; ++i)
        events.Append("event", "x_custom", {{"number", i}});

    EXPECT_LE(fs::file_size(file), 500u);
    EXPECT_EQ(log.Count("events.jsonl"), 1);
}

} // namespace
