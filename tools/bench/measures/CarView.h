#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace host {
class Renderer;
}
class Camera;
class Texture;
class VehicleController;

/// How much of the player's car a picture shows. The picture is drawn again off screen, flat, in
/// four ways: the car alone, behind the scenery, behind the other vehicles, and behind all of them;
/// the car's pixels that pass the depth test are counted in each, and those that the HUD lies over.
namespace bench {

struct CarView {
    int pixels = 0;        ///< Of the car drawn alone, within the picture.
    float pastScenery = 1; ///< Share of `pixels` that the scenery leaves in sight.
    float pastTraffic = 1; ///< The same for the other vehicles, the police's included.
    float underHud = 0;    ///< Share of the pixels in sight of all that the HUD hides.

    enum Pixel : uint8_t { kNoCar, kHidden, kInSight, kUnderHud };
    /// What each pixel of the picture, shrunk, shows of the car; rows from the bottom.
    std::vector<Pixel> mask;
    glm::ivec2 maskSize{0};

    /// Less than 80 % of the car is in sight.
    bool HiddenByScenery() const;
    bool HiddenByTraffic() const;
    /// The HUD's opaque parts lie over more than 10 % of what is in sight of the car.
    bool Covered() const;
    /// The largest of the shares hidden by scenery, by traffic and by the HUD.
    float Loss() const;
};

/// Looks at the picture that `camera` takes now, with the HUD as it was last laid out.
CarView LookAtCar(host::Renderer& renderer, const Camera& camera, const VehicleController& car);

/// `picture`, the frame that was looked at, with what is hidden of the car tinted magenta and what
/// the HUD lies over of it tinted cyan.
void MarkCar(const CarView& view, Texture& picture);

/// Keeps the picture of the look in which most of the car was lost, marked.
class WorstLook {
public:
    /// Calls `picture` for the frame looked at only when this is the worst look yet.
    void Offer(const CarView& view, const std::function<std::shared_ptr<Texture>()>& picture);
    /// Writes nothing when there was no look. Throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

private:
    float m_loss = 0;
    std::shared_ptr<Texture> m_picture;
};

/// Counts the looks in which the car was not seen well.
struct ViewTally {
    int looks = 0;
    int hidden = 0;
    int traffic = 0;
    int covered = 0;

    void Add(const CarView& view);
    double Percent(int count) const { return looks ? 100.0 * count / looks : 0; }
};

} // namespace bench
