#pragma once

#include "platform/core/RandomStream.h"
#include "platform/scene/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

/// How an emitter's particles are born and move. A `Vec2` range holds the least and the most.
struct UIParticleSettings {
    Asset<Sprite> sprite;
    std::vector<Color> colors{kWhite}; ///< Each particle takes one.
    int burst = 0;                     ///< Born at once by `Play`.
    float rate = 0;                    ///< Born per second, for `duration` or until `Stop`.
    float duration = 1;
    bool loop = false;
    Vec2 lifetime{0.8f, 1.2f};
    Vec2 size{40, 60};    ///< Width in canvas units.
    Vec2 speed{200, 500}; ///< Canvas units per second.
    Vec2 spin{0};         ///< Degrees per second.
    float direction = 90; ///< Degrees anticlockwise from the right.
    float spread = 360;
    Vec2 startRadius{0}; ///< How far along its direction a particle is born.
    Vec2 area{0};        ///< The size of the box round the centre in which they are born.
    Vec2 gravity{0};
    float drag = 0;       ///< Per second.
    float fadeOut = 0.3f; ///< The last share of its life, over which it fades.
    bool alignToMotion = false;
    bool realTime = true;
};

/// Sprites that fly from the centre of its rectangle. While its object is inactive a single shot
/// waits, so that its end is still reported; a loop drops its particles.
class UIParticles : public Graphic {
public:
    UIParticleSettings settings;
    bool playOnEnable = false;
    Ref<RectTransform> attractor; ///< When set, each particle ends its life there.
    /// Raised once for each `Play`, when nothing is left alive or still to be born.
    Event<> onFinished;

    void Play();
    /// Lets the living particles finish.
    void Stop() { m_emitting = false; }
    /// Drops the particles and reports no end.
    void Clear();
    bool IsEmitting() const { return m_emitting; }
    bool IsPlaying() const { return m_plays > 0; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float angle = 0; ///< Radians.
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Emit(int count);
    void Advance(float seconds);

    std::vector<Particle> m_particles;
    RandomStream m_random;
    float m_elapsed = 0;
    float m_owed = 0; ///< The part of a particle that the rate has earned so far.
    int m_plays = 0;  ///< Calls of `Play` whose end has not been reported.
    bool m_emitting = false;
};
