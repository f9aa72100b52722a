#pragma once

#include "bake/city/Structure.h"

namespace bake {

/// The hand-modelled things of the city, from lamps to the ship, each described in a JSON file as
/// a list of simple parts. content/city/README.md explains the format.
class Kit {
public:
    Kit(const std::filesystem::path& folder, const Atlas& atlas);

    /// Parts that have no colour of their own take `tint`. Throws ContentError.
    Structure Build(const std::string& name, Color tint = kWhite) const;
    /// Throws ContentError.
    const Content& Description(const std::string& name) const;

private:
    Structure Part(const Content& part, Color color) const;
    Mesh Shape(const Content& part, Color color) const;

    const Atlas& m_atlas;
    std::map<std::string, Content> m_models;
};

} // namespace bake
