/*
 * Keeps loaded assets in one map, keyed by type and path, that `Table`, `Prefetch` and the `Load`
 * template reach through the `Cache` service. A request fills the entry if it is empty and marks
 * it fresh; `ReleaseUnused` ages the entries and drops the stale ones.
 */
#include "platform/scene/Resources.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Prefetch.h"
#include "platform/scene/PrivateServices.h"

#include <future>
#include <map>

namespace Resources {
namespace {

/// Every mission reloads the city and the garage is never far, so an asset is only called unused
/// once this many releases have gone by without a request for it.
constexpr int kReleasesSurvived = 8;

struct Cache {
    struct Entry {
        std::shared_ptr<void> asset;
        std::future<std::shared_ptr<void>> prefetched;
        int idleReleases = 0;
    };
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

} // namespace

std::filesystem::path PathOf(const std::string& relative) {
    return Engine::Current().Config().assetsDir / relative;
}

Content Table(const std::string& path) {
    const auto read = [&] {
        return std::make_shared<Content>(Content::Read(PathOf(path + ".json")));
    };
    // The caller gets a copy and no share of the pointer, so a table stays cached by being asked
    // for, not by being held.
    return *std::static_pointer_cast<Content>(Cached(typeid(Content), path, read));
}

std::shared_ptr<void> Cached(std::type_index type, const std::string& path,
                             const std::function<std::shared_ptr<void>()>& load) {
    Cache::Entry& entry = Service<Cache>().entries[{type, path}];
    // `get` empties the future and rethrows what the load threw. The entry then still has no
    // asset, so the next request loads afresh.
    if (!entry.asset)
        entry.asset = entry.prefetched.valid() ? entry.prefetched.get() : load();
    entry.idleReleases = 0;
    return entry.asset;
}

void Prefetch(std::type_index type, const std::string& path,
              std::function<std::shared_ptr<void>()> load) {
    Cache::Entry& entry = Service<Cache>().entries[{type, path}];
    if (!entry.asset && !entry.prefetched.valid())
        entry.prefetched = std::async(std::launch::async, std::move(load));
}

void ReleaseUnused() {
    auto& entries = Service<Cache>().entries;
    for (auto& [key, entry] : entries)
        entry.idleReleases = entry.asset.use_count() > 1 ? 0 : entry.idleReleases + 1;
    // The idle count of an unheld asset may climb to 8; the ninth release in a row erases the
    // entry.
    std::erase_if(entries,
                  [](const auto& item) { return item.second.idleReleases > kReleasesSurvived; });
}

void ProvideCache(Engine& engine) {
    engine.Provide<Cache>(std::make_unique<Cache>());
}

} // namespace Resources
