/*
 * Turns a level's list of track pieces into a course: a row of stations about a metre apart, and
 * features placed at some of them. A builder moves a pen along the pieces and records it metre by
 * metre, with sudden steps in bank, width, line and rail. Those steps are then smoothed, the
 * stations are turned to follow the track, and the whole is lifted clear of what lies below and
 * checked for running into itself. The smoothing has to come first, since the rotation uses the
 * bank and the check uses the widths.
 */
#include "bake/levels/Course.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace bake {
namespace {

constexpr float kRailHeight = 1.25f;
constexpr float kRunUp = 80; ///< Time to straighten up after a bend that was taken flat out.
constexpr float kRampLength = 26;
constexpr float kRampHeight = 1.7f;   ///< Leaves at about 7 degrees.
constexpr float kLandingBelow = 3.5f; ///< Below the lip of the ramp.
constexpr float kLongestFlight = 170; ///< Of the fastest car, with an arrow behind it.
constexpr float kHeadroom = 14;       ///< Where a track passes over itself.

/// How much of a change in height is done `t` of the way through a piece.
using Profile = float (*)(float t);

// Level at both ends, so pieces that use it join without a kink. Like the other profiles it goes
// from 0 to 1, so the full change in height is reached.
float Rolling(float t) {
    return (1 - std::cos(t * glm::pi<float>())) / 2;
}

/// Tips over at once and levels out slowly, as the car is slow at the top and fast at the foot.
float Plunging(float t) {
    // Its slope is 12t(1 - t)^2, zero at both ends and steepest a third of the way along. Halfway
    // through, 69% of the height is gone.
    return t * t * (6 - 8 * t + 3 * t * t);
}

// Steepest at its end, so the car leaves the lip still rising: 2 * 1.7 / 26 is a slope of 0.13.
float Kicking(float t) {
    return t * t;
}

// Writes the track in order. Pieces change the pen and then run it forward, so a setting such as
// width or rail holds until another piece changes it.
class Builder {
public:
    Builder(const Content& level, const Content& style)
        : m_style(style), m_yaw(level["heading"].Float()) {
        const Vec2 at = level["at"].AsVec2();
        m_pen = {.position = {at.x, 0, at.y},
                 .width = style["platformWidth"].Float(),
                 .rail = kRailHeight};
        // Starts on a platform with the style's width and with rails. The level's own width and
        // the style's choice of rails begin after it.
        Run(14);
        Place(Feature::Start);
        Run(30);
        m_pen.width = level["width"].Float();
        m_pen.rail = style["rails"].Bool() ? kRailHeight : 0;
    }

    void Add(const Content& piece) {
        std::istringstream words(piece.String());
        std::string name;
        words >> name;
        std::vector<float> numbers;
        for (float number; words >> number;)
            numbers.push_back(number);
        // Reading stops at the end of the text or at the first word that is no number. "drop 40 x"
        // stops at the x, short of the end, and fails.
        if (!words.eof())
            piece.Fail("has something other than numbers after its name");

        // Checked when a piece asks for the number, so "arrow" needs none and "left 90 60" needs
        // two.
        const auto size = [&](size_t index) {
            if (index >= numbers.size() || numbers[index] < 1)
                piece.Fail("needs " + std::to_string(index + 1) + " numbers of 1 or more");
            return numbers[index];
        };
        // Optional for bends, and free of the minimum of 1. A negative value makes the bend climb.
        const float descent = numbers.size() > 2 ? numbers[2] : 0;
        const std::map<std::string, std::function<void()>> pieces{
            {"straight", [&] { Run(size(0)); }},
            {"plunge", [&] { Run(size(0), -size(1), Plunging); }},
            {"drop", [&] { Run(size(0), -size(1)); }},
            {"climb", [&] { Run(size(0), size(1)); }},
            {"left", [&] { Turn(size(0), size(1), descent); }},
            {"right", [&] { Turn(-size(0), size(1), descent); }},
            {"jump", [&] { Jump(size(0)); }},
            {"spinners", [&] { Spinners(static_cast<int>(size(0))); }},
            {"hoops", [&] { Hoops(static_cast<int>(size(0))); }},
            {"arrow", [&] { Surround(Feature::Arrow, 15); }},
            {"gate", [&] { Surround(Feature::Gate, size(0) / 2); }},
            {"width", [&] { m_pen.width = size(0); }},
            {"open", [&] { m_pen.rail = 0; }},
            {"rails", [&] { m_pen.rail = kRailHeight; }},
        };
        if (!pieces.contains(name))
            piece.Fail("is not a piece of track");
        pieces.at(name)();
    }

    // Ends the track on a platform like the one at the start and moves the course out, so the
    // builder is used up.
    Course Finish() {
        Run(10);
        m_pen.width = m_style["platformWidth"].Float();
        m_pen.rail = kRailHeight;
        Run(25);
        Place(Feature::Finish);
        m_pen.surface = Surface::Bend;
        Run(m_style["runOut"].Float());
        return std::move(m_course);
    }

private:
    // Adds one station per metre of the rounded length, measured along the ground. The pen is
    // recorded before it moves, so the end of one piece becomes the first station of the next.
    void Run(float length, float rise = 0, Profile profile = Rolling, float turn = 0) {
        const float steps = std::round(length);
        const float base = m_pen.position.y;
        for (float step = 1; step <= steps; ++step) {
            m_course.stations.push_back(m_pen);
            // Steps along the heading halfway through this metre's turn, which keeps the points of
            // a bend on its arc.
            m_pen.position += FromEuler({0, m_yaw + turn / steps / 2, 0}) * kForward;
            // Worked out from the starting height and not added up, so the piece ends at exactly
            // base + rise.
            m_pen.position.y = base + rise * profile(step / steps);
            m_yaw += turn / steps;
        }
    }

    // Refers to the station that is recorded next, so more track must follow.
    void Place(Feature feature, float side = 0) {
        m_course.placements.push_back({feature, m_course.stations.size(), side});
    }

    void Surround(Feature feature, float metres, float side = 0) {
        Run(metres);
        Place(feature, side);
        Run(metres);
    }

    void Turn(float degrees, float radius, float descent) {
        const float length = glm::radians(std::abs(degrees)) * radius;
        // The spacing is adjusted to fit whole boards, at least one. A bend of 90 degrees and
        // radius 60 is 94.2 m long; a spacing of 20 gives 5 boards, at 9, 28, 47, 65 and 84 m.
        // They are placed before the bend is run, while the station count still marks its start.
        const float boards = std::max(std::round(length / m_style["chevronSpacing"].Float()), 1.0f);
        for (float board = 0.5f; board < boards; ++board) {
            const auto station = m_course.stations.size() + size_t(length * board / boards);
            m_course.placements.push_back({Feature::Chevrons, station, glm::sign(degrees)});
        }
        m_pen.surface = Surface::Bend;
        // Positive for a left bend. The bank starts and stops at once here and is smoothed later.
        m_pen.bank = glm::sign(degrees) * m_style["bank"].Float();
        Run(length, -descent, Rolling, degrees);
        m_pen.bank = 0;
        m_pen.surface = Surface::Road;
    }

    /// With its run-up, and a wide walled landing that no car can overshoot.
    void Jump(float gap) {
        // Kept because the flight and landing change width and rail, which go back to these values
        // at the end.
        const Station before = m_pen;
        Run(kRunUp);
        m_pen.surface = Surface::Warning;
        Run(kRampLength, kRampHeight, Kicking);
        m_pen.surface = Surface::Gap;
        m_pen.width += 10;
        m_pen.rail = kRailHeight;
        // The path peaks 1 m above the lip, where the ring hangs, and comes down 3.5 m below the
        // lip.
        Run(gap / 2, 1);
        Place(Feature::Ring);
        Run(gap / 2, -1 - kLandingBelow);
        m_pen.surface = Surface::Warning;
        Run(12);
        m_pen.surface = Surface::Road;
        // Fills up the longest flight: a gap of 60 leaves 170 - 60 - 12 = 98 m. From a gap of 118
        // on, the minimum of 40 applies.
        Run(std::max(kLongestFlight - gap - 12, 40.0f));
        m_pen.width = before.width;
        m_pen.rail = before.rail;
    }

    /// On alternate sides; each leaves a lane that its arms never reach.
    void Spinners(int count) {
        Run(45);
        for (int i = 0; i < count; ++i) {
            // Kept between pieces, so the sides go on alternating from one group of spinners to
            // the next.
            m_spinnerSide = -m_spinnerSide;
            // Moves the line to the side away from the spinner: 6 m off the middle on a track 20 m
            // wide.
            m_pen.line = -m_spinnerSide * 0.3f * m_pen.width;
            Surround(Feature::Spinner, 35, m_spinnerSide);
        }
        m_pen.line = 0;
        Run(20);
    }

    void Hoops(int count) {
        for (int i = 0; i < count; ++i)
            Surround(Feature::Hoop, 7);
    }

    Content m_style;
    Course m_course;
    // The station to be recorded next.
    Station m_pen;
    float m_yaw;
    float m_spinnerSide = 1;
};

/// Spreads each step in a measure over about twice `reach` metres either side.
void Ease(std::vector<Station>& stations, float Station::*measure, int reach) {
    const int last = static_cast<int>(stations.size()) - 1;
    for (int pass = 0; pass < 2; ++pass) {
        // A pass averages a copy, so that values already smoothed do not feed into their
        // neighbours. The second pass turns a straight slope into a soft curve.
        const std::vector<Station> before = stations;
        for (int i = 0; i <= last; ++i) {
            float sum = 0;
            // Past either end the end station is counted again, which keeps the values there from
            // sinking towards zero.
            for (int near = i - reach; near <= i + reach; ++near)
                sum += before[std::clamp(near, 0, last)].*measure;
            stations[i].*measure = sum / static_cast<float>(2 * reach + 1);
        }
    }
}

void Orient(std::vector<Station>& stations) {
    for (size_t i = 0; i < stations.size(); ++i) {
        // Looks from the station before to the one after. The first and last use themselves for
        // the missing neighbour.
        const Vec3 forward =
            glm::normalize(stations[std::min(i + 1, stations.size() - 1)].position -
                           stations[i > 0 ? i - 1 : 0].position);
        const Vec3 right = glm::normalize(glm::cross(forward, kUp));
        const float lean = std::tan(glm::radians(stations[i].bank));
        // A positive bank tips the up direction to the left, into a left bend.
        stations[i].rotation = LookRotation(forward, glm::cross(right, forward) - right * lean);
    }
}

/// Raises the track until all of it is above what stands below.
void Lift(std::vector<Station>& stations, const Content& style) {
    // Starts at zero, so the track is raised or left alone but not lowered. One lift for all
    // stations keeps the slopes: if a zone needs 30 and the lowest station in it is at -12,
    // everything goes up by 42.
    float lift = 0;
    for (const Content& zone : style["keepAbove"].Items()) {
        const Vec2 centre = zone["at"].Or(Vec2(0));
        const Vec2 ring = zone["between"].Or(Vec2(0, 1e6f));
        const float height = zone["height"].Float();
        for (const Station& station : stations) {
            const float away = glm::distance(Vec2(station.position.x, station.position.z), centre);
            if (away >= ring.x && away <= ring.y)
                lift = std::max(lift, height - station.position.y);
        }
    }
    for (Station& station : stations)
        station.position.y += lift;
}

void CheckCrossings(const std::vector<Station>& stations, const Content& level) {
    for (size_t a = 0; a < stations.size(); a += 4) {
        // Compares every fourth station with those at least 60 further on, so a stretch is not
        // held against the track right next to it. Two widths of 16 need 19 m between centres, or
        // 14 m in height.
        for (size_t b = a + 60; b < stations.size(); b += 4) {
            const Vec3 apart = stations[a].position - stations[b].position;
            if (std::hypot(apart.x, apart.z) < (stations[a].width + stations[b].width) / 2 + 3 &&
                std::abs(apart.y) < kHeadroom)
                level.Fail("runs into itself after " + std::to_string(b) + " m");
        }
    }
}

} // namespace

Course Course::Lay(const Content& level, const Content& style) {
    Builder builder(level, style);
    for (const Content& piece : level["pieces"].Items())
        builder.Add(piece);
    Course course = builder.Finish();

    Ease(course.stations, &Station::bank, 22);
    Ease(course.stations, &Station::width, 6);
    Ease(course.stations, &Station::line, 12);
    Ease(course.stations, &Station::rail, 1);
    Orient(course.stations);
    Lift(course.stations, style);
    CheckCrossings(course.stations, level);
    return course;
}

size_t Course::StationOf(Feature feature) const {
    // Finds the first one placed and needs it to exist. Lay puts a Start and a Finish in every
    // course; the others depend on the level.
    return std::ranges::find(placements, feature, &Placement::feature)->station;
}

} // namespace bake
