/*
 * Bakes the car models, the wheel parts and the pictures that show them, out of the JSON and SVG
 * sources in the content folder. The constructor reads the data that the jobs share, Bake() fills
 * m_jobs from it, and InParallel() then runs the jobs. They reach the shared data through const
 * methods and build their models in local variables. They may run in any order, so no job can rely
 * on a file that another one writes.
 */
#include "bake/cars/CarModel.h"
#include "bake/cars/EffectMeshes.h"
#include "bake/cars/Studio.h"
#include "bake/cars/WheelParts.h"
#include "bake/common/Baker.h"

namespace bake {
namespace {

constexpr int kSkinSize = 512;
const Shot kCarShot{
    .size = {512, 288}, .yaw = 42, .pitch = 13, .margin = 0.07f, .groundShadow = true};
const Shot kSkinShot{.size = {320, 200}, .yaw = 58, .pitch = 24, .margin = 0.03f};
const Shot kWheelShot{.size = {192, 192}, .yaw = 76, .pitch = 6, .margin = 0.03f};
const Shot kTireShot{.size = {192, 192}, .yaw = 48, .pitch = 8, .margin = 0.03f};

/// Collects the files to make, so that all cores can share them.
class CarBaker {
public:
    explicit CarBaker(const Folders& folders)
        : m_source(folders.content / "cars"), m_assets(folders.assets),
          m_workshop(Workshop::Read(m_source)),
          m_colors(Content::Read(folders.content / "data/parts.json")["color"]),
          m_catalogue(Content::Read(folders.content / "data/cars.json")["playerCar"]) {}

    void Bake() {
        // Only needed while the queue is filled, since the jobs hold their own Content objects and
        // no reference to this one.
        const Content fleet = Content::Read(m_source / "fleet.json");
        // The two lists are paired by position: BakePlayerCar() takes the paint of entry 3 from
        // item 3 of the catalogue.
        if (fleet["players"].Items().size() != m_catalogue.Items().size())
            fleet["players"].Fail("must have one entry for each car of data/cars.json");
        QueueEach(fleet["players"], &CarBaker::BakePlayerCar);
        QueueEach(fleet["traffic"], &CarBaker::BakeTrafficCar);
        QueueEach(m_workshop.wheels["tires"], &CarBaker::BakeTirePicture);
        QueueEach(m_workshop.wheels["rims"], &CarBaker::BakeRimPicture);
        QueueEach(m_workshop.wheels["discs"], &CarBaker::BakeDiscPicture);
        // A single job for all parts, because they end up as nodes of one model in one file.
        m_jobs.push_back([this] { BakeWheelParts(); });
        m_jobs.push_back(
            [this] { DirectionArrowModel().Write(m_assets / "cars/direction_arrow.glb"); });
        QueueSkins(fleet["skinModel"]);
        // From here on m_jobs must not change, as the jobs are called straight out of it.
        InParallel(m_jobs.size(), [this](size_t job) { m_jobs[job](); });
    }

private:
    // Takes const methods only, so the compiler rejects a bake step that would alter members which
    // other jobs are reading.
    void QueueEach(const Content& list, void (CarBaker::*bake)(const Content&, size_t) const) {
        size_t id = 0;
        // The entry is captured by copy, although the loop variable is a reference. The id is
        // fixed when the lambda is made, not when it runs, so it equals the entry's position in
        // the list whichever job finishes first.
        for (const Content& entry : list.Items())
            m_jobs.push_back([=, this, id = id++] { (this->*bake)(entry, id); });
    }

    // An entry names its shape, so "abc" leads to shapes/abc.json. The entry's own kits go behind
    // those that the shape already has, which lets several cars share a shape and differ in their
    // kits.
    CarShape ReadShape(const Content& entry) const {
        CarShape shape = CarShape::Read(
            Content::Read(m_source / "shapes" / (entry["shape"].String() + ".json")));
        if (entry.Has("kits"))
            for (const Content& kit : entry["kits"].Items())
                shape.kits.push_back(kit.String());
        return shape;
    }

    /// `paint` is the id of a garage colour.
    Model PlayerCar(const Content& entry, const Content& paint) const {
        for (const Content& color : m_colors.Items())
            if (color["id"].Int() == paint.Int())
                return BuildPlayerCar(ReadShape(entry), color["color"].AsColor(), m_workshop);
        // Nothing is returned after this, so it relies on Fail() not coming back.
        paint.Fail("is not the id of a garage colour");
    }

    /// Painted in its factory colour, which the game save also starts from.
    void BakePlayerCar(const Content& entry, size_t id) const {
        // The paint in the catalogue is a colour id, which PlayerCar() looks up in m_colors.
        Model model = PlayerCar(entry, m_catalogue.Items().at(id)["paint"]);
        // The extras must be set before Write() so that the model file carries them. They hang on
        // the node called "body", which BuildPlayerCar() therefore has to provide.
        Extras& extras = model.NodeNamed("body").extras;
        extras["id"] = static_cast<int>(id);
        extras["enginePitch"] = entry["enginePitch"].Float();
        model.Write(m_assets / fmt::format("cars/car_{:02}.glb", id));
        Photograph(model, kCarShot)
            .WritePng(m_assets / fmt::format("cars/pictures/car_{:02}.png", id));
    }

    // Traffic cars are filed under their name and the id goes unused. Names must differ, or two
    // jobs would write the same file.
    void BakeTrafficCar(const Content& entry, size_t) const {
        BuildTrafficCar(ReadShape(entry), entry["color"].AsColor(), m_workshop)
            .Write(m_assets / fmt::format("cars/traffic_{}.glb", entry["name"].String()));
    }

    void WritePartPicture(const Model& model, const Shot& shot, const char* kind, size_t id) const {
        Photograph(model, shot)
            .WritePng(m_assets / fmt::format("parts/pictures/{}_{:02}.png", kind, id));
    }

    // A picture of a tire or a rim shows both together. The callers vary one of them and take the
    // other from the first entry of its list, so neither list may be empty.
    Model Wheel(const Content& tire, const Content& rim) const {
        Model model;
        model.AddNode({.name = "tire"}, TireMesh(), AddTireMaterial(model, "tire", tire));
        model.AddNode({.name = "rim"}, RimMesh(rim), AddRimMaterial(model, "rim", rim));
        return model;
    }

    void BakeTirePicture(const Content& tire, size_t id) const {
        WritePartPicture(Wheel(tire, m_workshop.wheels["rims"].Items().at(0)), kTireShot, "tire",
                         id);
    }

    void BakeRimPicture(const Content& rim, size_t id) const {
        WritePartPicture(Wheel(m_workshop.wheels["tires"].Items().at(0), rim), kWheelShot, "rim",
                         id);
    }

    void BakeDiscPicture(const Content& disc, size_t id) const {
        Model model;
        model.AddNode({.name = "disc"}, DiscMesh(), AddDiscMaterial(model, "disc", disc));
        model.AddNode({.name = "caliper"}, CaliperMesh(),
                      model.AddMaterial({.color = Rgb(0xe02a1e), .gloss = 0.5f}));
        // Discs go by "dish" in file names and in the node names of BakeWheelParts() alike: disc 2
        // is dish_02 in both.
        WritePartPicture(model, kWheelShot, "dish", id);
    }

    void BakeWheelParts() const {
        Model model;
        // Names the nodes by kind and position, such as rim_00 and rim_01. The mesh argument is
        // called with the entry: rims are shaped by theirs, while tires and discs ignore it and
        // differ in material only.
        const auto addEach = [&](const char* list, const char* kind, auto addMaterial, auto mesh) {
            size_t id = 0;
            for (const Content& part : m_workshop.wheels[list].Items()) {
                const std::string name = fmt::format("{}_{:02}", kind, id++);
                model.AddNode({.name = name}, mesh(part), addMaterial(model, name, part));
            }
        };
        addEach("tires", "tire", AddTireMaterial, [](const Content&) { return TireMesh(); });
        addEach("rims", "rim", AddRimMaterial, RimMesh);
        addEach("discs", "dish", AddDiscMaterial, [](const Content&) { return DiscMesh(); });
        model.Write(m_assets / "parts/wheels.glb");
    }

    /// Skin 0 is the bare paint, and the drawings follow it in the order of their names.
    void QueueSkins(const Content& shownOn) {
        // The paint is a colour id here too, so the skin model's entry needs a "paint" that the
        // garage offers.
        m_jobs.push_back([=, this] {
            WritePartPicture(PlayerCar(shownOn, shownOn["paint"]), kSkinShot, "skin", 0);
        });
        size_t count = 0;
        for (const std::filesystem::path& file : ListFiles(m_source / "skins", ".svg")) {
            // Counts from 1 because 0 is the bare paint: a.svg and b.svg become skins 1 and 2. A
            // new drawing that sorts before others moves their numbers up.
            m_jobs.push_back([=, this, id = ++count] {
                Picture decal = Picture::ReadSvg(file, kSkinSize, kSkinSize);
                // Done before both uses, so the skin file and the photograph show the same pixels.
                decal.BleedEdges();
                decal.WritePng(m_assets / fmt::format("parts/skins/skin_{:02}.png", id));
                // A copy, since kSkinShot is shared by all skin jobs. It points at the local
                // decal, which has to live until the picture is written.
                Shot shot = kSkinShot;
                shot.decal = &decal;
                WritePartPicture(PlayerCar(shownOn, shownOn["paint"]), shot, "skin", id);
            });
        }
    }

    // Members are initialised in the order of declaration, and m_workshop is read from m_source,
    // so the path has to stay above it.
    const std::filesystem::path m_source;
    const std::filesystem::path m_assets;
    const Workshop m_workshop;
    const Content m_colors;
    const Content m_catalogue; ///< The player cars of the game's design data, in id order.
    std::vector<std::function<void()>> m_jobs;
};

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    // The temporary CarBaker lives until Bake() returns. The jobs hold its address, so none may
    // run later than that.
    return bake::Run(argc, argv,
                     [](const bake::Folders& folders) { bake::CarBaker(folders).Bake(); });
}
