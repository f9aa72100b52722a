/*
 * Asks the shipped city's navigation mesh for paths and judges them by length, height or absence,
 * then checks that damaged copies of its file are refused.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Polyline.h"
#include "platform/scene/Resources.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

using NavMeshTest = EngineTest;

TEST_F(NavMeshTest, PathsGoRoundBlocksAndOverTheBridgeButNotIntoTheSea) {
    const auto city = Resources::Load<NavMesh>("city/city");
    const Polyline roundBlock(city->CalculatePath({0, 0, -170}, {125, 0, -170}).corners);
    // The ends are 125 apart in a straight line, so a length over 190 shows a detour.
    EXPECT_GT(roundBlock.Length(), 190);
    EXPECT_LT(roundBlock.Length(), 260);

    const Polyline bridge(city->CalculatePath({-240, 0, 460}, {240, 0, 460}).corners);
    EXPECT_NEAR(bridge.PointAt(bridge.Length() / 2).y, 11, 0.6);

    EXPECT_TRUE(city->CalculatePath({0, 0, 0}, {0, 0, 700}).corners.empty());
}

TEST_F(NavMeshTest, RefusesADamagedFile) {
    const std::string sound = ReadFile(Resources::PathOf("city/city.nav"));
    const auto file = dataDir.Path() / "damaged.nav";
    std::string scribbled = sound;
    // Eight bytes replace eight, so the size stays right and the contents alone give the damage
    // away. The other cases are an empty file, a cut one and one shifted by a byte.
    scribbled.replace(sound.size() / 2, 8, "scribble");
    for (const std::string& bytes : {std::string(), sound.substr(0, 999), "x" + sound, scribbled}) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_THROW(NavMesh{file}, ContentError);
    }
}

} // namespace
