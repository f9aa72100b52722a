#pragma once

#include "platform/core/Content.h"
#include "platform/graphics/Material.h"

/// One stream of alike particles. Each `Vec2` is a range to pick from unless it says otherwise.
struct ParticleLayer {
    enum class Facing {
        Camera,
        Motion, ///< Turned to the camera and stretched along its velocity.
        Up      ///< Lies flat, like a glow on the ground.
    };

    std::shared_ptr<Material> material;
    int cell = 0; ///< Its picture in the particle sheet, which has `kSheetSide` cells a side.
    Facing facing = Facing::Camera;
    bool local = false; ///< Moves with its object instead of staying behind in the world.

    float rate = 0; ///< Per second.
    int burst = 0;  ///< At once, when the system starts.
    Vec2 lifetime{1};

    Vec3 offset; ///< Of the place of birth, in the object's space.
    Vec3 box;    ///< Half the size of the box they are born in.
    Vec2 ring;   ///< Distance of birth from the axis `direction`.
    Vec3 direction = kUp;
    float spread = 0; ///< Degrees off `direction`; 180 is all round.
    Vec2 speed;
    float inherit = 0; ///< Share of the object's own velocity that they are born with.
    float gravity = 0; ///< m/s²; negative rises.
    float drag = 0;    ///< Per second.

    Vec2 size{1};               ///< Metres across at birth.
    float growth = 1;           ///< Size at death over size at birth.
    float stretch = 0;          ///< Seconds of travel that a `Motion` particle is long.
    Vec2 spin;                  ///< Degrees per second.
    std::vector<Color> colors;  ///< Spread evenly over its life.
    std::vector<Color> palette; ///< Each particle is tinted with one of these, when there are any.

    static constexpr int kSheetSide = 4;
};

/// An effect of tuning/particles.json.
struct ParticlePreset {
    static std::shared_ptr<ParticlePreset> Load(const std::string& name);

    bool loop = false;
    float duration = 0; ///< Seconds for which an effect that does not loop emits.
    float drawDistance = 0;
    std::vector<ParticleLayer> layers;
};
