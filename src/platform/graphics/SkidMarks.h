#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

#include <deque>
#include <optional>

/// The rubber that sliding tyres leave, in world space. The oldest marks fade as new ones come.
class SkidMarks : public Drawable {
public:
    float width = 0.26f;

    /// Carries the mark of tyre number `track` on to `point`. `strength` runs from 0 to 1.
    void Add(size_t track, Vec3 point, Vec3 groundNormal, float strength);
    /// The tyre grips again: its next point starts a new mark.
    void End(size_t track);

    void Submit(FrameBuilder& frame) override;

private:
    struct Edge {
        Vec3 center;
        Vec3 side; ///< From the centre to one border; zero at the start of a mark.
        float strength = 0;
    };

    void BuildMesh();

    std::vector<std::optional<Edge>> m_tracks;
    std::deque<std::pair<Edge, Edge>> m_segments;
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> m_material;
    bool m_changed = false;
};
