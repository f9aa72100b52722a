#include "platform/ui/Sprite.h"

#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"

namespace {

struct SpriteSheet {
    Content entries = Resources::Table("ui/sprites");
};

/// Absent for any picture that was not baked from a drawing of the theme.
Content EntryOf(const std::string& path) {
    return path.starts_with("ui/") ? Service<SpriteSheet>().entries[path] : Content();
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
