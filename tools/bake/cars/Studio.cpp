/*
 * Renders a model on the processor with a small triangle rasterizer. The Studio constructor
 * flattens the model into world-space items, places the camera and light round its bounds and
 * frames it. Develop then draws the items at double size in linear colour, shrinks the result and
 * lays it over a ground shadow in sRGB. The reciprocal of distance ties the drawing together:
 * Project produces it, and DrawTriangle uses it both for perspective and to hide what lies behind.
 */
#include "bake/cars/Studio.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake {
namespace {

constexpr int kOversampling = 2;
// Frame zooms to fit afterwards, so this sets how strong the perspective looks and not how large
// the model appears.
constexpr float kCameraDistance = 2.3f; ///< In diagonals of the model.

struct Item {
    Mesh mesh; ///< In world space, with linear colours.
    // Points into the model, which must outlive the item.
    const Material* material;
};

std::vector<Item> Gather(const Model& model) {
    std::vector<Item> items;
    for (size_t i = 0; i < model.Nodes().size(); ++i) {
        const Node& node = model.Nodes()[i];
        if (node.mesh == kNone || node.extras.contains("runTimeOnly"))
            continue;
        for (const Primitive& primitive : model.Meshes()[node.mesh].primitives) {
            Item item{primitive.mesh, &model.Materials().at(primitive.material)};
            item.mesh.Transform(model.WorldTransform(static_cast<int>(i)));
            // Both colours are made linear before they are multiplied; the alphas are multiplied
            // as they are.
            for (Vertex& vertex : item.mesh.vertices)
                vertex.color = Vec4(ToLinear(vertex.color), vertex.color.a) *
                               Vec4(ToLinear(item.material->color), item.material->color.a);
            items.push_back(std::move(item));
        }
    }
    // Opaque items go first, so that a see-through one finds what is behind it already in the
    // picture. Within each group the model's order is kept.
    std::stable_partition(items.begin(), items.end(),
                          [](const Item& item) { return item.material->alpha != Alpha::Blend; });
    return items;
}

/// A dark floor, a bright horizon and a soft box overhead.
Vec3 Surroundings(Vec3 direction) {
    // The horizon colour is brighter than 1; Shade scales it by gloss and clips the sum.
    const Vec3 sky = glm::mix(Vec3(1.25f, 1.3f, 1.35f), Vec3(0.3f, 0.45f, 0.75f),
                              glm::smoothstep(0.0f, 0.55f, direction.y));
    return glm::mix(Vec3(0.05f), sky, glm::smoothstep(-0.04f, 0.04f, direction.y));
}

class Studio {
public:
    Studio(const Model& model, const Shot& shot)
        : m_model(model), m_shot(shot), m_items(Gather(model)), m_size(shot.size * kOversampling),
          m_picture(m_size.x, m_size.y), m_nearness(static_cast<size_t>(m_size.x) * m_size.y) {
        Mesh all;
        for (const Item& item : m_items)
            all.Append(item.mesh);
        m_bounds = all.GetBounds();
        // Pitch is negated because a positive turn about X would tip the forward direction down,
        // and the camera has to rise with it.
        const Vec3 away = FromEuler({-shot.pitch, shot.yaw, 0}) * kForward;
        m_eye = m_bounds.Centre() + away * glm::length(m_bounds.Size()) * kCameraDistance;
        m_view = glm::lookAt(m_eye, m_bounds.Centre(), kUp);
        // Points towards the light, 48 degrees up and 28 degrees round from the camera. It follows
        // the yaw, so the side being photographed is lit from any direction.
        m_light = FromEuler({-48, shot.yaw + 28, 0}) * kForward;
        // Comes last, since Frame projects the vertices and so needs the view matrix, with the
        // zoom still at 1.
        Frame(all);
    }

    Picture Develop() {
        for (const Item& item : m_items)
            for (size_t i = 0; i < item.mesh.indices.size(); i += 3)
                DrawTriangle(item, i);
        // Shrunk while still linear, so that edge pixels mix light and not sRGB values.
        Picture picture = m_picture.Shrunk(kOversampling);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // Copied first, because the next line overwrites the same pixel with the shadow on
                // which the model is then laid.
                const Color lit = picture.At(x, y);
                picture.At(x, y) = WithAlpha(kBlack, m_shot.groundShadow ? Shadow({x, y}) : 0);
                if (lit.a > 0)
                    picture.Blend(x, y, Color(ToSrgb(lit), lit.a));
            }
        }
        return picture;
    }

private:
    /// Pixels, and in z the reciprocal of the distance.
    Vec3 Project(Vec3 point) const {
        const Vec3 seen = m_view * Vec4(point, 1);
        // The camera looks along -z, so -seen.z is the distance, and y is negated because picture
        // rows count downwards. The reciprocal is kept because it varies linearly across a
        // projected triangle, which distance does not.
        return {Vec2(seen.x, -seen.y) / -seen.z * m_zoom + m_shift, -1 / seen.z};
    }

    void Frame(const Mesh& all) {
        Vec2 min(1e9f);
        Vec2 max(-1e9f);
        for (const Vertex& vertex : all.vertices) {
            min = glm::min(min, Vec2(Project(vertex.position)));
            max = glm::max(max, Vec2(Project(vertex.position)));
        }
        // The margin is taken off both sides: 0.06 leaves 88% of each dimension. The smaller of
        // the two scales then fits both without distortion.
        const Vec2 fit = Vec2(m_size) * (1 - 2 * m_shot.margin) / (max - min);
        m_zoom = std::min(fit.x, fit.y);
        m_shift = Vec2(m_size) / 2.0f - (min + max) / 2.0f * m_zoom;
    }

    float Shadow(Vec2 pixel) const {
        // Undoes Project for the centre of a pixel in the shrunk picture: pixel 10 has its centre
        // at 21 in the oversampled one.
        const Vec2 flat = ((pixel + 0.5f) * float{kOversampling} - m_shift) / m_zoom;
        // A vector on the left multiplies by the transpose, which for a rotation is the inverse,
        // so this turns the ray from camera to world space.
        const Vec3 ray = Vec3(flat.x, -flat.y, -1) * glm::mat3(m_view);
        if (ray.y >= 0)
            return 0;
        // Follows the ray to the plane y = 0. With the eye at height 2 and ray.y at -0.5 the ratio
        // is -4, so the point is the eye plus 4 rays.
        const Vec3 ground = m_eye - ray * (m_eye.y / ray.y);
        // Measured from the model's footprint drawn in by 0.5 on each side. Straight out from a
        // side, the shadow is therefore full until 0.35 inside the footprint and gone 0.3 outside
        // it.
        const Vec3 beyond = glm::abs(ground - m_bounds.Centre()) - m_bounds.Size() / 2.0f + 0.5f;
        const float distance = glm::length(glm::max(Vec2(beyond.x, beyond.z), 0.0f));
        // Fades the shadow over the last 14 pixels, so that the picture's border does not cut it
        // off sharply.
        const Vec2 fromEdge = glm::min(pixel, Vec2(m_shot.size) - pixel);
        return 0.62f * (1 - glm::smoothstep(0.15f, 0.8f, distance)) *
               glm::smoothstep(0.0f, 14.0f, std::min(fromEdge.x, fromEdge.y));
    }

    void DrawTriangle(const Item& item, size_t first) {
        std::array<const Vertex*, 3> corners;
        std::array<Vec3, 3> at;
        for (int i = 0; i < 3; ++i) {
            corners[i] = &item.mesh.vertices[item.mesh.indices[first + i]];
            at[i] = Project(corners[i]->position);
        }
        const auto edge = [&](int from, int to, Vec2 point) {
            return (at[to].x - at[from].x) * (point.y - at[from].y) -
                   (at[to].y - at[from].y) * (point.x - at[from].x);
        };
        // Twice the signed area. An anticlockwise triangle comes out negative because Project
        // flips y, so a positive area shows its back. Zero is rejected before the division below.
        const float area = edge(0, 1, at[2]);
        const bool backwards = area > 0;
        if (area == 0 || (backwards && !item.material->doubleSided))
            return;
        const glm::ivec2 min = glm::max(Vec2(glm::min(at[0], glm::min(at[1], at[2]))), 0.0f);
        const glm::ivec2 max =
            glm::min(Vec2(glm::max(at[0], glm::max(at[1], at[2]))), Vec2(m_size - 1));
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vec2 point(x + 0.5f, y + 0.5f);
                // Dividing by the signed area makes the shares positive inside for either winding,
                // and they sum to 1.
                Vec3 share = Vec3(edge(1, 2, point), edge(2, 0, point), edge(0, 1, point)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0)
                    continue;
                // Corrects the shares for perspective. Halfway on screen between corners at
                // distances 1 and 4, the weights are 0.5 and 0.125: nearness is 0.625, and the
                // true shares are 0.8 and 0.2.
                share *= Vec3(at[0].z, at[1].z, at[2].z);
                const float nearness = share.x + share.y + share.z;
                if (nearness <= m_nearness[y * m_size.x + x])
                    continue;
                m_nearness[y * m_size.x + x] = nearness;
                Vertex spot = Interpolate(corners, share / nearness);
                // A back face is lit as if its normal pointed to the viewer's side.
                spot.normal *= backwards ? -1 : 1;
                m_picture.Blend(x, y, Shade(*item.material, spot));
            }
        }
    }

    static Vertex Interpolate(const std::array<const Vertex*, 3>& corners, Vec3 share) {
        const auto blend = [&](auto field) {
            return corners[0]->*field * share.x + corners[1]->*field * share.y +
                   corners[2]->*field * share.z;
        };
        // A blend of unit normals is shorter than 1, so it is normalized again for the lighting.
        return {blend(&Vertex::position), glm::normalize(blend(&Vertex::normal)),
                blend(&Vertex::uv), blend(&Vertex::color)};
    }

    /// Linear colour and opacity.
    Color Shade(const Material& material, const Vertex& spot) const {
        Vec3 color = spot.color;
        if (material.extras.contains("unlit"))
            return {color, 1};
        if (material.texture != kNone)
            color *= ToLinear(m_model.Textures()[material.texture].Sample(spot.uv));
        if (m_shot.decal && material.extras.contains("decal")) {
            const Color decal = m_shot.decal->Sample(spot.uv);
            color = glm::mix(color, ToLinear(decal), decal.a);
        }
        const bool seeThrough = material.alpha == Alpha::Blend;
        // Vertex alpha has two meanings: opacity on a blended material, and a share of the gloss
        // on any other. An alpha of 0.1 with a gloss of 0.6 leaves 0.06.
        const float gloss = material.gloss * (seeThrough ? 1 : spot.color.a);
        const Vec3 mirrored = glm::reflect(glm::normalize(spot.position - m_eye), spot.normal);
        // Is 0 when the surface is seen head on and 1 when seen edge on, which raises the
        // reflected share from 0.05 to 0.35 of the gloss.
        const float grazing = 1 - Clamp01(glm::dot(mirrored, spot.normal));
        color *= 0.3f + 0.16f * spot.normal.y + 0.68f * Clamp01(glm::dot(spot.normal, m_light));
        color +=
            Surroundings(mirrored) * gloss * (0.05f + 0.3f * grazing * grazing * grazing * grazing);
        // The highlight begins where the reflection comes within about 18 degrees of the light.
        color += gloss * 0.5f * glm::smoothstep(0.95f, 1.0f, glm::dot(mirrored, m_light));
        return {glm::min(color, 1.0f), seeThrough ? spot.color.a : 1};
    }

    const Model& m_model;
    const Shot& m_shot;
    const std::vector<Item> m_items;
    const glm::ivec2 m_size;
    Picture m_picture; ///< Linear until it is developed.
    // Starts at 0, which stands for infinitely far, so the first surface over a pixel wins.
    std::vector<float> m_nearness;
    Bounds m_bounds;
    Vec3 m_eye;
    Vec3 m_light;
    Mat4 m_view;
    float m_zoom = 1;
    Vec2 m_shift;
};

} // namespace

Picture Photograph(const Model& model, const Shot& shot) {
    return Studio(model, shot).Develop();
}

} // namespace bake
