/// How `Resources` finds textures, meshes, materials and models by path.

#include "platform/graphics/MaterialExtras.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Resources.h"

namespace {

/// Looks up the "name" of "model#name". The result keeps the model loaded, so that the next part
/// asked for is not read again.
template <class T>
std::shared_ptr<T> PartOfModel(const std::string& path,
                               std::shared_ptr<T> (Model::*require)(std::string_view) const) {
    // Splits at the first mark: "car#wheel" gives the model "car" and the name "wheel", and any
    // further mark stays in the name.
    const size_t mark = path.find('#');
    if (mark == std::string::npos)
        throw ContentError(path + ": expected model#name");
    const auto model = Resources::Load<Model>(path.substr(0, mark));
    // The pair owns both the model and the part, so neither goes away while a copy of the result
    // lives.
    const auto owners = std::make_shared<std::pair<std::shared_ptr<Model>, std::shared_ptr<T>>>(
        model, ((*model).*require)(path.substr(mark + 1)));
    // This shared_ptr constructor shares ownership of the pair but points at the part, so callers
    // see a plain pointer to T.
    return {owners, owners->second.get()};
}

} // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return ReadPng(Resources::PathOf(path + ".png"));
}

std::shared_ptr<Model> Model::Load(const std::string& path) {
    return Read(Resources::PathOf(path + ".glb"));
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    return PartOfModel(path, &Model::RequireMesh);
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    // The mark alone decides the source; a path without one is a key in the materials table.
    if (path.find('#') != std::string::npos)
        return PartOfModel(path, &Model::RequireMaterial);

    const Content entry = Resources::Table("tuning/materials")[path];
    auto material = std::make_shared<Material>();
    material->name = path;
    material->color = entry["color"].AsColor();
    material->doubleSided = entry["doubleSided"].Or(false);
    // Without this switch the material keeps the Opaque default.
    if (entry["blend"].Or(false))
        material->blend = BlendMode::Blend;
    if (entry.Has("texture")) {
        material->texture = Resources::Load<Texture>(entry["texture"].String());
        material->texture->mipmaps = true;
        material->texture->repeat = entry["repeat"].Or(false);
    }
    // Must come after the blend switch above, because "additive" replaces the blend mode chosen
    // there.
    ApplyMaterialExtras(entry, *material);
    return material;
}
