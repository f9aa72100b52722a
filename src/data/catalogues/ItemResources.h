#pragma once

#include "platform/scene/Template.h"

struct Sprite;

/// The resources of a catalogue item, found at the path that is its id. One that is missing is
/// logged and comes back empty.
namespace ItemResources {

/// Loads into `cache` while that is null.
std::shared_ptr<Sprite> Thumbnail(const std::string& id, std::shared_ptr<Sprite>& cache);
Template ObjectTemplate(const std::string& id);

} // namespace ItemResources
