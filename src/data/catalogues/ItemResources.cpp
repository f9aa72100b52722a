/*
 * Looks up an item's picture and template by id, and logs an id that has no resource.
 */
#include "data/catalogues/ItemResources.h"

#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Sprite.h"

namespace ItemResources {
namespace {

bool Expect(bool found, const std::string& id) {
    if (!found)
        Log::Error("!!! Make sure {} in Resources folder", id);
    return found;
}

} // namespace

// A missing file or a failed load leaves `cache` null, so the next call tries the disk again; a
// load that throws is reported, not passed on to the caller.
std::shared_ptr<Sprite> Thumbnail(const std::string& id, std::shared_ptr<Sprite>& cache) {
    try {
        if (!cache && Expect(std::filesystem::exists(Resources::PathOf(id + ".png")), id))
            cache = Resources::Load<Sprite>(id);
    } catch (const std::exception& failure) {
        Base::FirebaseManager::LogException(failure);
    }
    return cache;
}

Template ObjectTemplate(const std::string& id) {
    return Expect(Service<TemplateLibrary>().Has(id), id) ? Template::Named(id) : Template();
}

} // namespace ItemResources
