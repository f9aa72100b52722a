#pragma once

#include "bake/common/Mesh.h"
#include "platform/core/Content.h"

namespace bake {

/// Player cars are fine; traffic is coarse, at about a quarter of the triangles.
enum class Detail { Coarse, Fine };

/// What a surface is made of; content/cars/finishes.json names them.
struct Finish {
    enum class Kind { Paint, Trim, Lamp, BrakeLamp, Beacon };

    Kind kind;
    Color color; ///< The opacity is the gloss. Paint multiplies it by the colour of the car.
};

class Finishes {
public:
    explicit Finishes(Content table) : m_table(std::move(table)) {}

    Finish operator[](const std::string& name) const;

private:
    Content m_table;
};

/// A piece of the car that stays or falls off as one, split by material.
struct Panel {
    void Add(Mesh mesh, const Finish& finish);
    /// Adds a mesh of the left side, and its mirror image.
    void AddPair(const Mesh& half, const Finish& finish) { Add(Mesh().AppendPair(half), finish); }

    Mesh paint;
    Mesh trim;
    Mesh lamps;
    Mesh skin; ///< The left half of its outer surface, on which marks are laid. Never drawn.
};

/// Everything of a vehicle but its wheels, in the coordinates of its `CarShape`.
struct Coachwork {
    std::array<Panel*, 4> Panels() { return {&body, &frontBumper, &rearBumper, &bonnet}; }

    Panel body;
    Panel frontBumper;
    Panel rearBumper;
    Panel bonnet;
    Mesh cabinSkin;
    Mesh glass;
    Mesh brakeLamps;
    std::vector<Vec3> brakeGlows;
    std::vector<Vertex> beacons; ///< Position and colour of each flashing lamp.
    std::vector<Vec3> exhausts;
};

/// Rows of points with smooth normals. A point given twice in a row makes a crease there.
class SurfaceGrid {
public:
    /// Faces look along (next point in the row) x (next row).
    explicit SurfaceGrid(const std::vector<std::vector<Vec3>>& rows);

    std::vector<Vertex>& operator[](size_t row) { return m_rows[row]; }

private:
    std::vector<std::vector<Vertex>> m_rows;
};

/// Adds the face between points `from` and `to` of two neighbouring rows.
void AddFace(Mesh& mesh, const std::vector<Vertex>& row, const std::vector<Vertex>& next,
             size_t from, size_t to);

Vertex Mix(const Vertex& a, const Vertex& b, float share);

/// Sorts the positions and drops those within a millimetre of another.
void SortStations(std::vector<float>& stations);

} // namespace bake
