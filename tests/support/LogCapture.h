#pragma once

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

/// Collects the log while it lives, and prints it only when the test has failed.
class LogCapture {
public:
    LogCapture() {
        Log::Redirect([this](Log::Level, const std::string& line) { lines.push_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() {
        Log::Redirect({});
        if (testing::Test::HasFailure())
            for (const auto& line : lines)
                std::cerr << line << '\n';
    }

    /// How many lines contain `text`.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};
