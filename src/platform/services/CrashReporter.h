#pragma once

#include <exception>

/// Takes reports of faults that the game caught and survived.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void LogException(const std::exception& exception) = 0;
};
