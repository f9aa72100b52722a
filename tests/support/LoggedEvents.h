#pragma once

#include "platform/core/Content.h"

#include <fstream>

/// The values of each line of events.jsonl that has that name.
inline std::vector<Content> LoggedEvents(const std::filesystem::path& dataDir,
                                         const std::string& name) {
    std::vector<Content> found;
    std::ifstream file(dataDir / "events.jsonl");
    for (std::string line; std::getline(file, line);)
        if (const Content entry = Content::Parse(line, "events.jsonl");
            entry["name"].String() == name)
            found.push_back(entry["values"]);
    return found;
}
