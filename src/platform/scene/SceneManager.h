#pragma once

#include "platform/scene/Event.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class LoadSceneMode { Single, Additive };

/// How a requested load is getting on.
class SceneLoad {
public:
    /// Also true when the load failed, so that no wait is endless.
    bool IsDone() const { return *m_state != State::Waiting; }
    bool Failed() const { return *m_state == State::Failed; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    enum class State { Waiting, Loaded, Failed };

    std::shared_ptr<State> m_state = std::make_shared<State>(State::Waiting);
};

/// Knows the scenes and loads them. Reach it through `Service`.
///
/// Loads are served in order, one at the start of each frame, so a loading panel shown with the
/// request is drawn first. A scene is taken down in reverse: its first root is disabled last.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(std::string name, Builder builder);
    /// Names the scene at each build index.
    void SetBuildOrder(std::vector<std::string> names) { m_buildOrder = std::move(names); }
    /// Empty when there is no such index.
    std::string NameAt(int buildIndex) const;

    /// An unknown scene logs an error, fails at once and leaves the open scenes alone.
    SceneLoad LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    SceneLoad LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool IsLoading() const { return !m_requests.empty(); }
    bool IsLoaded(const std::string& name) const;

    /// The scene that new root objects join.
    const std::string& ActiveScene() const { return m_active; }
    /// False when that scene is not loaded.
    bool SetActiveScene(const std::string& name);

    void ServeNextRequest();

    /// Raised before a load in single mode takes the open scenes down, while they are still whole,
    /// whoever asked for the load.
    Event<> onUnloading;

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        SceneLoad load;
    };

    std::map<std::string, Builder> m_builders;
    std::vector<std::string> m_buildOrder;
    std::vector<std::string> m_loaded;
    std::deque<Request> m_requests;
    std::string m_active = "Untitled";
};
