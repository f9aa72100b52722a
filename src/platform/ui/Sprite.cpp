#include "platform/ui/Sprite.h"

#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PrivateServices.h"

#include <optional>

namespace {

/// Read on the first lookup, so that an engine starts without a file it may never need.
struct SpriteSheet {
    std::optional<Content> entries;
};

/// Absent for any picture that was not baked from a drawing of the theme.
Content EntryOf(const std::string& path) {
    if (!path.starts_with("ui/"))
        return Content();
    std::optional<Content>& entries = Service<SpriteSheet>().entries;
    if (!entries)
        entries = Resources::Table("ui/sprites");
    return (*entries)[path];
}

} // namespace

Sprite::Sprite(std::shared_ptr<Texture> picture)
    : name(picture->name), texture(std::move(picture)), size(texture->Size()) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>(Resources::Load<Texture>(path));
    sprite->name = Asset<Sprite>{path}.Name();
    sprite->texture->mipmaps = true;
    if (const Content entry = EntryOf(path); entry.Exists()) {
        const Vec2 min = entry["borderMin"].AsVec2();
        const Vec2 max = entry["borderMax"].AsVec2();
        sprite->size = entry["size"].AsVec2();
        sprite->border = {min.x, min.y, max.x, max.y};
        sprite->inAtlas = true;
    }
    return sprite;
}

Vec2 Sprite::NativeSize(const std::string& path) {
    const Content entry = EntryOf(path);
    return entry.Exists() ? entry["size"].AsVec2() : Resources::Load<Sprite>(path)->size;
}

void ProvideSpriteSheet(Engine& engine) {
    engine.Provide<SpriteSheet>(std::make_unique<SpriteSheet>());
}
