#pragma once

#include <functional>
#include <utility>

/// Registers `reset` to run whenever an engine is created or has ended.
void AddRunReset(std::function<void()> reset);
void ResetRunStatics();

/// A static variable that goes back to its first value with each new engine, so that a test can
/// quit and relaunch the game in one process. Only for variables of static storage.
template <class T>
class PerRun {
public:
    PerRun() {
        AddRunReset([this] { m_value = T{}; });
    }
    explicit PerRun(T first) : m_value(first) {
        AddRunReset([this, first] { m_value = first; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(const PerRun& other) { return *this = other.m_value; }
    PerRun& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }

    operator T&() { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};
