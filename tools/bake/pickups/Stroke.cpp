/*
 * Turns the text of an SVG path into a mesh of round bars. ReadLines splits the path into lines of
 * points, with curves and arcs already cut into short pieces. Stroke then walks each line, drawing
 * smooth runs as single tubes and putting a ball at every end and sharp corner. Points keep SVG's
 * downward y until Stroke flips it.
 */
#include "bake/pickups/Stroke.h"

#include "bake/common/Shapes.h"
#include "platform/core/Content.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr int kSides = 8;
constexpr int kCurveSteps = 4;
constexpr int kArcSteps = 7;
/// The cosine of the sharpest turn that a bar can take without pinching.
constexpr float kSharpestBend = 0.7f;

using Line = std::vector<Vec2>;

// Numbers must be parted by white space, as a comma makes the read fail. The failure stays in the
// stream, where ReadLines finds it after the command.
Vec2 ReadPoint(std::istream& text) {
    Vec2 point;
    text >> point.x >> point.y;
    return point;
}

// Blends twice between the three points of a quadratic curve. From (0, 0) by (2, 0) to (2, 2), the
// halfway point is (1.5, 0.5). The first point is already in the line, so the steps start at 1.
void AddCurve(Line& line, std::istream& text) {
    const Vec2 from = line.back();
    const Vec2 pull = ReadPoint(text);
    const Vec2 to = ReadPoint(text);
    for (int step = 1; step <= kCurveSteps; ++step) {
        const float along = static_cast<float>(step) / kCurveSteps;
        line.push_back(glm::mix(glm::mix(from, pull, along), glm::mix(pull, to, along), along));
    }
}

// Skips the radii, the rotation and the large-arc flag, and takes the middle between both ends as
// the centre. From (0, 0) to (2, 0) clockwise it passes near (1, -1), which is above, as y still
// points down.
void AddHalfCircle(Line& line, std::istream& text) {
    float unused = 0;
    bool clockwise = false;
    text >> unused >> unused >> unused >> unused >> clockwise;
    const Vec2 centre = (line.back() + ReadPoint(text)) / 2.0f;
    const Vec2 spoke = line.back() - centre;
    const Vec2 across = Vec2(-spoke.y, spoke.x) * (clockwise ? 1.0f : -1.0f);
    for (int step = 1; step <= kArcSteps; ++step) {
        const float angle = glm::pi<float>() * static_cast<float>(step) / kArcSteps;
        line.push_back(centre + spoke * std::cos(angle) + across * std::sin(angle));
    }
}

// Each command needs its own letter: bare coordinates that follow on, or a lower-case letter, end
// in ContentError.
std::vector<Line> ReadLines(const std::string& path) {
    std::vector<Line> lines;
    std::istringstream text(path);
    for (char command = 0; text >> command;) {
        if (command == 'M')
            lines.emplace_back();
        else if (lines.empty())
            throw ContentError("a stroke must begin with M: " + path);
        Line& line = lines.back();
        switch (command) {
        case 'M':
        case 'L': line.push_back(ReadPoint(text)); break;
        // Copies the last point and then overwrites one coordinate, so H 5 after (2, 3) gives (5,
        // 3).
        case 'H': text >> line.emplace_back(Vec2(line.back())).x; break;
        case 'V': text >> line.emplace_back(Vec2(line.back())).y; break;
        case 'Q': AddCurve(line, text); break;
        case 'A': AddHalfCircle(line, text); break;
        case 'Z': line.push_back(line.front()); break;
        default: text.setstate(std::ios::failbit);
        }
        if (text.fail())
            throw ContentError("a stroke cannot be read: " + path);
    }
    return lines;
}

// Neighbouring points must differ, or normalize would divide by zero. A right angle has cosine 0
// and is a corner, while an arc's steps of about 26 degrees give 0.9 and stay smooth.
bool IsCorner(const Line& line, size_t i) {
    return i == 0 || i + 1 == line.size() ||
           glm::dot(glm::normalize(line[i] - line[i - 1]), glm::normalize(line[i + 1] - line[i])) <
               kSharpestBend;
}

} // namespace

Mesh Stroke(const std::string& path, float thickness, Color color) {
    const float radius = thickness / 2;
    const Mesh joint = Sphere(radius, kSides, kSides / 2, color);
    Mesh mesh;
    for (Line& line : ReadLines(path)) {
        // Closing a line that already ends at its start repeats a point, which IsCorner cannot
        // take.
        line.erase(std::unique(line.begin(), line.end()), line.end());
        std::vector<Vec3> bar;
        for (size_t i = 0; i < line.size(); ++i) {
            const Vec3 point{line[i].x, -line[i].y, 0};
            bar.push_back(point);
            if (!IsCorner(line, i))
                continue;
            mesh.Append(joint, At(point, Vec3(90, 0, 0)));
            // The first point has only its ball, so a line of one point becomes a dot. After each
            // corner the next bar begins at that same point.
            if (bar.size() > 1)
                mesh.Append(Tube(bar, radius, kSides, color));
            bar = {point};
        }
    }
    return mesh;
}

} // namespace bake
