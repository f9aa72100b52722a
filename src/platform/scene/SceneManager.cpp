/*
 * Queues scene loads and carries out at most one per call of `ServeNextRequest`, which first
 * clears the world if the mode is `Single` and then runs the registered builder. The caller's
 * `SceneLoad` shares its state with the queued request and so shows the outcome.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"

#include <algorithm>

void SceneManager::Register(std::string name, Builder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

std::string SceneManager::NameAt(int buildIndex) const {
    const bool exists = buildIndex >= 0 && buildIndex < std::ssize(m_buildOrder);
    return exists ? m_buildOrder[buildIndex] : "";
}

SceneLoad SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode) {
    SceneLoad load;
    if (m_builders.contains(name)) {
        m_requests.push_back({name, mode, load});
    } else {
        Log::Error("There is no scene \"{}\"", name);
        *load.m_state = SceneLoad::State::Failed;
    }
    return load;
}

SceneLoad SceneManager::LoadAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameAt(buildIndex);
    return LoadAsync(name.empty() ? fmt::format("at build index {}", buildIndex) : name, mode);
}

bool SceneManager::IsLoaded(const std::string& name) const {
    return std::ranges::find(m_loaded, name) != m_loaded.end();
}

bool SceneManager::SetActiveScene(const std::string& name) {
    if (IsLoaded(name))
        m_active = name;
    return IsLoaded(name);
}

void SceneManager::ServeNextRequest() {
    if (m_requests.empty())
        return;
    // Taken off the queue first, so a load that the builder asks for waits for a later call.
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();

    if (request.mode == LoadSceneMode::Single) {
        Guarded("a scene's end", [&] { onUnloading.Raise(); });
        Service<World>().Clear(true);
        m_loaded.clear();
    }
    m_loaded.push_back(request.name);
    // New roots join the active scene, so even an additive one is active while it builds.
    const std::string activeBefore = std::exchange(m_active, request.name);

    *request.load.m_state = SceneLoad::State::Failed;
    // The state stays `Failed` if the builder throws. The scope sits inside the guarded call so
    // that it ends while the exception is in flight and can tell that the build failed.
    Guarded("a scene's builder", [&] {
        const BuildScope building;
        m_builders.at(request.name)();
        *request.load.m_state = SceneLoad::State::Loaded;
    });

    if (request.mode == LoadSceneMode::Additive)
        m_active = activeBefore;
}
