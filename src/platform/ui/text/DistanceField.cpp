/*
 * Turns coverage into signed distance in three steps. Pixels on the outline first estimate the
 * point where it passes, Spread then carries these points to the other pixels, and the last loop
 * turns the distance to them into a byte. Pixels on the picture's border are not examined for an
 * outline, so the shape needs an empty margin.
 */
#include "platform/ui/text/DistanceField.h"

#include "platform/core/Math.h"

namespace {

constexpr float kFar = 1e6f;

/// Each pixel's nearest known point of the outline.
class NearestPoints {
public:
    NearestPoints(int width, int height)
        : m_size(width, height), m_points(size_t(width) * height, Vec2(kFar)) {}

    Vec2& At(glm::ivec2 pixel) { return m_points[pixel.y * m_size.x + pixel.x]; }

    /// Two sweeps in which each pixel adopts a neighbour's point when that one is nearer.
    void Spread() {
        for (const int way : {1, -1}) {
            // The row behind, at y - way, is already done. Starting at 1 keeps it inside the
            // picture, which is why Adopt checks x alone.
            for (int row = 1; row < m_size.y; ++row) {
                const int y = way > 0 ? row : m_size.y - 1 - row;
                for (int x = 0; x < m_size.x; ++x)
                    for (const glm::ivec2& step :
                         {glm::ivec2(-1, 0), {-1, -way}, {0, -way}, {1, -way}})
                        Adopt({x, y}, step);
                for (int x = m_size.x - 1; x >= 0; --x)
                    Adopt({x, y}, {1, 0});
            }
        }
    }

private:
    void Adopt(glm::ivec2 pixel, glm::ivec2 step) {
        const glm::ivec2 neighbour = pixel + step;
        if (neighbour.x < 0 || neighbour.x >= m_size.x)
            return;
        // Points are positions in the picture, not offsets, so they can be handed on unchanged.
        const Vec2 offered = At(neighbour) - Vec2(pixel);
        const Vec2 held = At(pixel) - Vec2(pixel);
        if (glm::dot(offered, offered) < glm::dot(held, held))
            At(pixel) = At(neighbour);
    }

    glm::ivec2 m_size;
    std::vector<Vec2> m_points;
};

} // namespace

std::vector<uint8_t> ToDistanceField(const std::vector<uint8_t>& coverage, int width,
                                     float spread) {
    const int height = static_cast<int>(coverage.size()) / width;
    const auto covered = [&](int x, int y) { return coverage[y * width + x] / 255.0f; };

    // A pixel on the outline tells, by how much of it is covered, how far from its centre that
    // runs.
    NearestPoints nearest(width, height);
    std::vector<bool> onOutline(coverage.size());
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const float own = covered(x, y);
            const Vec2 inwards(covered(x + 1, y) - covered(x - 1, y),
                               covered(x, y + 1) - covered(x, y - 1));
            const float steepness = glm::length(inwards);
            const bool partial = own > 0 && own < 1;
            // Where the edge falls between two pixels neither is partial, so the covered one
            // stands for it: with nothing on its left and full cover on its right, the point lies
            // 0.5 to its left.
            if (steepness > 0 && (partial || (own == 1 && steepness >= 1))) {
                nearest.At({x, y}) = Vec2(x, y) + inwards / steepness * (0.5f - own);
                onOutline[y * width + x] = true;
            }
        }
    }
    nearest.Spread();

    std::vector<uint8_t> field(coverage.size());
    for (int i = 0; i < width * height; ++i) {
        const glm::ivec2 pixel(i % width, i / width);
        const float own = covered(pixel.x, pixel.y);
        const float inside =
            onOutline[i] ? own - 0.5f
                         : glm::distance(nearest.At(pixel), Vec2(pixel)) * glm::sign(own - 0.5f);
        // With a spread of 12, a pixel 6 inside gives 0.5 + 6 / 24 = 0.75, stored as 191.
        field[i] = static_cast<uint8_t>(std::lround(Clamp01(0.5f + inside / (2 * spread)) * 255));
    }
    return field;
}
