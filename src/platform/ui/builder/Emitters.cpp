/*
 * Describes the stock particle effects as settings for one shared component. Each function fills
 * in a settings value, and the helper puts it on a new node that the caller can place further.
 * Sizes, speeds and distances are in canvas units.
 */
#include "platform/ui/UIParticles.h"
#include "platform/ui/builder/Widgets.h"

namespace ui {
namespace {

Node Emitter(Node parent, const std::string& name, UIParticleSettings settings) {
    // The node has no size of its own; where particles start comes from settings such as `area`
    // and `startRadius`.
    const Node node = Box(parent, name, 0, 0);
    node.Add<UIParticles>().settings = std::move(settings);
    return node;
}

} // namespace

Node Burst(Node parent, const std::string& art) {
    // Neither `rate` nor `loop` is set, so the effect rests on its single burst of 24.
    return Emitter(parent, "Burst",
                   {.sprite = Art(art),
                    .burst = 24,
                    .lifetime = {0.9f, 1.3f},
                    .size = {60, 88},
                    .speed = {400, 1400},
                    .spin = {-200, 200},
                    .drag = 4.5f,
                    .fadeOut = 0.08f});
}

Node Confetti(Node parent) {
    // The area is 2400 wide, more than the canvas minimum of 1920, so the rain also covers wider
    // screens. Placing it 30 units above the top edge hides the point where the pieces appear.
    return Emitter(parent, "Confetti",
                   {.sprite = Art("confetti"),
                    .colors = {kGold, kLime, kCoral, kSky, kWhite},
                    .burst = 40,
                    .rate = 36,
                    .loop = true,
                    .lifetime = {2.2f, 3.4f},
                    .size = {22, 38},
                    .speed = {150, 600},
                    .spin = {-420, 420},
                    .direction = -90,
                    .spread = 100,
                    .area = {2400, 40},
                    .gravity = {0, -420},
                    .drag = 1.1f})
        .CenterAt(kTop, 0, 30);
}

Node Sparkles(Node parent, float radius) {
    // Twinkles start in a ring: a radius of 200 gives distances from 80 to 200. The rate does not
    // grow with the radius, so a larger ring looks sparser.
    return Emitter(parent, "Sparkles",
                   {.sprite = Art("sparkle"),
                    .colors = {kWhite, kGold},
                    .rate = 14,
                    .loop = true,
                    .lifetime = {0.6f, 1.1f},
                    .size = {30, 72},
                    .speed = {20, 90},
                    .spin = {-90, 90},
                    .startRadius = {radius * 0.4f, radius},
                    .fadeOut = 0.6f});
}

Node SpeedLines(Node parent) {
    // The inner start radius of 400 keeps the middle of the view clear. Time is set to follow the
    // game rather than the real clock, which the other emitters here leave at its default.
    return Emitter(parent, "SpeedLines",
                   {.sprite = Art("streak"),
                    .colors = {WithAlpha(kWhite, 0.6f)},
                    .rate = 130,
                    .loop = true,
                    .lifetime = {0.2f, 0.35f},
                    .size = {260, 480},
                    .speed = {1200, 2000},
                    .startRadius = {400, 680},
                    .alignToMotion = true,
                    .realTime = false});
}

} // namespace ui
