/*
 * Holds the pieces that body, cabin and fittings share while a car is built: finishes looked up by
 * name, panels that sort meshes by material, and helpers for surfaces made of rows of points. A
 * SurfaceGrid gives the points their normals, after which AddFace joins neighbouring rows.
 */
#include "bake/cars/Coachwork.h"

namespace bake {
namespace {

/// The unit vector from `from` to `to`, or nothing when they are the same point.
Vec3 Towards(Vec3 from, Vec3 to) {
    return glm::distance(from, to) > 1e-5f ? glm::normalize(to - from) : Vec3(0);
}

} // namespace

Finish Finishes::operator[](const std::string& name) const {
    static const std::map<std::string, Finish::Kind> kKinds{{"paint", Finish::Kind::Paint},
                                                            {"trim", Finish::Kind::Trim},
                                                            {"lamp", Finish::Kind::Lamp},
                                                            {"brake", Finish::Kind::BrakeLamp},
                                                            {"beacon", Finish::Kind::Beacon}};
    const Content entry = m_table[name];
    // A finish that names no kind is trim; a kind outside the table fails at its own entry.
    const auto kind = kKinds.find(entry["kind"].Or("trim"));
    if (kind == kKinds.end())
        entry["kind"].Fail("is not a kind of finish");
    return {kind->second, WithAlpha(entry["color"].AsColor(), entry["gloss"].Or(1.0f))};
}

void Panel::Add(Mesh mesh, const Finish& finish) {
    // Lamps, brake lamps and beacons all end up in the lamps mesh.
    Mesh& target = finish.kind == Finish::Kind::Paint  ? paint
                   : finish.kind == Finish::Kind::Trim ? trim
                                                       : lamps;
    target.Append(mesh.Paint(finish.color));
}

SurfaceGrid::SurfaceGrid(const std::vector<std::vector<Vec3>>& rows) {
    const auto before = [](size_t index) { return index > 0 ? index - 1 : index; };
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<Vec3>& row = rows[i];
        std::vector<Vertex>& vertices = m_rows.emplace_back();
        for (size_t j = 0; j < row.size(); ++j) {
            const Vec3 point = row[j];
            // Sums the directions from the previous point and to the next. At either end of a row
            // the index is clamped, so one direction is zero and the other decides. A doubled
            // point works the same way: each copy sees its own side alone, which makes the crease.
            // All rows need the same number of points, as j also indexes the neighbours.
            const Vec3 along = Towards(row[before(j)], point) +
                               Towards(point, row[std::min(j + 1, row.size() - 1)]);
            const Vec3 across = Towards(rows[before(i)][j], point) +
                                Towards(point, rows[std::min(i + 1, rows.size() - 1)][j]);
            Vec3 normal = glm::cross(along, across);
            // The other half of the car joins on the centre line.
            if (std::abs(point.x) < 1e-4f)
                normal.x = 0;
            vertices.push_back({point, NormalizeOr(normal, kUp)});
        }
    }
}

void AddFace(Mesh& mesh, const std::vector<Vertex>& row, const std::vector<Vertex>& next,
             size_t from, size_t to) {
    // Both triangles wind from `from` to `to` and then on to the next row; swapping the two
    // indices turns the face over.
    mesh.Triangle(row[from], row[to], next[to]);
    mesh.Triangle(row[from], next[to], next[from]);
}

Vertex Mix(const Vertex& a, const Vertex& b, float share) {
    return {glm::mix(a.position, b.position, share),
            NormalizeOr(glm::mix(a.normal, b.normal, share), a.normal), glm::mix(a.uv, b.uv, share),
            glm::mix(a.color, b.color, share)};
}

void SortStations(std::vector<float>& stations) {
    std::ranges::sort(stations);
    // Compares with the last position kept, which needs the sorting first. Of 1.0, 1.0006 and
    // 1.0012 the middle one goes and the last stays.
    const auto close = [](float a, float b) { return b - a < 0.001f; };
    stations.erase(std::unique(stations.begin(), stations.end(), close), stations.end());
}

} // namespace bake
