#include "bake/city/CityModel.h"
#include "bake/city/Coast.h"
#include "bake/city/Districts.h"
#include "bake/city/Navigation.h"
#include "bake/city/Places.h"
#include "bake/city/Streets.h"
#include "bake/common/Baker.h"

namespace bake {
namespace {

void BakeCity(const Folders& folders) {
    City city(folders.content / "city");
    const StreetLayout layout(city.plan);

    PaveStreets(city, layout);
    BuildCoast(city, layout);
    BuildQuay(city);
    LayBlocks(city, layout);
    BuildBridges(city, layout);

    // From the most deliberate to the most casual: each step keeps off what the earlier ones took.
    PlaceScenery(city);
    PlaceGameplay(city);
    DevelopBlocks(city, layout);
    FurnishStreets(city, layout);

    const std::filesystem::path out = folders.assets / "city";
    WriteCityModel(city, out / "city.glb");
    WriteNavMesh(city, layout, out / "city.nav");
    WriteFile(out / "roads.json", layout.ToJson());
    city.minimap.Write(out);
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    return bake::Run(argc, argv, bake::BakeCity);
}
