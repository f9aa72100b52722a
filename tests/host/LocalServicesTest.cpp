#include "host/services/LocalServices.h"
#include "host/services/EventLog.h"
#include "host/services/ServiceConditions.h"
#include "platform/core/Content.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

using LocalServices = EngineTest;

TEST_F(LocalServices, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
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
        EXPECT_FALSE(host::ServiceConditions::Read(file).offline) << text;
        EXPECT_EQ(log.Count("services.json"), 1) << text;
    }
}

TEST_F(LocalServices, TheEventLogStaysSmallAndKeepsTheNewestLinesWhole) {
    const auto file = dataDir.Path() / "events.jsonl";
    host::EventLog events(file, 500);
    for (int i = 0; i < 50; ++i)
        events.Append("event", "not \xff utf-8\n", {{"number", i}});

    EXPECT_LE(std::filesystem::file_size(file), 500u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 500u);
    std::ifstream lines(file);
    int last = 0;
    for (std::string line; std::getline(lines, line);)
        last = Content::Parse(line, "line")["values"]["number"].Int();
    EXPECT_EQ(last, 49);
}

} // namespace
