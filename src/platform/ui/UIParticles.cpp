/*
 * Moves a set of short-lived sprites and paints each as one picture. Play emits a burst and, given
 * a rate, starts a stream; Update advances both until nothing is alive or due, then reports the
 * ends. Paint changes no state: it works out growth, fade and the pull of the attractor from each
 * particle's age.
 */
#include "platform/ui/UIParticles.h"

#include "platform/scene/Time.h"
#include "platform/ui/draw/Painter.h"

#include <utility>

namespace {

constexpr float kGrowShare = 0.12f; ///< Of its life, over which a particle swells to its size.
constexpr float kFreeShare = 0.4f;  ///< Of its life, before the attractor starts to pull.

} // namespace

void UIParticles::Play() {
    // Playing again before the end restarts the clock of the stream but keeps the living
    // particles, and both ends are then reported together.
    ++m_plays;
    m_emitting = settings.rate > 0;
    m_elapsed = 0;
    Emit(settings.burst);
}

void UIParticles::Clear() {
    m_particles.clear();
    m_emitting = false;
    m_plays = 0;
}

void UIParticles::OnEnable() {
    // A stream that was cut off by disabling carries on instead of starting over.
    if (playOnEnable && !m_emitting)
        Play();
}

void UIParticles::OnDisable() {
    if (settings.loop)
        Clear();
}

void UIParticles::Update() {
    if (!IsPlaying())
        return;
    Advance(settings.realTime ? Time::RealDelta() : Time::Delta());
    if (m_emitting || !m_particles.empty())
        return;
    // The count is zeroed before the events, so a Play called by a listener is counted for itself
    // and not wiped.
    for (int ends = std::exchange(m_plays, 0); ends > 0; --ends)
        onFinished.Raise();
}

void UIParticles::Advance(float seconds) {
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) *
                            (1 - Damping(settings.drag, seconds));
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removing the dead before Paint keeps the life of the others below 1.
    std::erase_if(m_particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!m_emitting)
        return;
    m_elapsed += seconds;
    m_emitting = settings.loop || m_elapsed < settings.duration;
    // At 30 per second and 60 steps a second, each step earns half a particle, so one is born
    // every second step. The step that passes the duration still emits its share.
    m_owed += settings.rate * seconds;
    Emit(static_cast<int>(m_owed));
    m_owed = glm::fract(m_owed);
}

void UIParticles::Emit(int count) {
    const auto pick = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        // A direction of 90 with a spread of 360 gives headings from -90 to 270 degrees, the full
        // circle.
        const float heading =
            glm::radians(settings.direction + settings.spread * pick({-0.5f, 0.5f}));
        const Vec2 way(glm::cos(heading), glm::sin(heading));
        const Vec2 inArea = settings.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
        m_particles.push_back({.position = inArea + way * pick(settings.startRadius),
                               .velocity = way * pick(settings.speed),
                               .color = settings.colors.at(
                                   m_random.Next() % std::max<size_t>(settings.colors.size(), 1)),
                               .size = pick(settings.size),
                               .spin = glm::radians(pick(settings.spin)),
                               .lifetime = pick(settings.lifetime)});
    }
}

void UIParticles::Paint(Painter& painter, const Rect& rect) {
    if (m_particles.empty() || !settings.sprite)
        return;
    const auto sprite = settings.sprite.Load();
    // Scaled for the widest particle, so that one region serves them all.
    const TextureRegion region = painter.RegionOf(*sprite, settings.size.y / sprite->size.x);
    const Rect shape = Rect::Around(Vec2(0), {1, 1 / sprite->AspectRatio()});
    const Vec2 goal =
        attractor ? rectTransform().ScreenToLocal(attractor->ScreenRect().Center()) : Vec2(0);

    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        // Squared, so that the pull starts gently: at 0.7 of its life a particle is 0.5 through
        // the pull and a quarter of the way to the goal.
        const float pull = attractor ? glm::pow(InverseLerp(kFreeShare, 1, life), 2.0f) : 0;
        const float angle = settings.alignToMotion
                                ? std::atan2(particle.velocity.y, particle.velocity.x)
                                : particle.angle;
        // One vector carries both turn and size, and its perpendicular is the other axis. At 0.06
        // of its life a particle has half its size.
        const Vec2 axis =
            Vec2(glm::cos(angle), glm::sin(angle)) * particle.size * Clamp01(life / kGrowShare);
        // With a fade of 0.3, alpha is 0.5 at 0.85 of the life. The floor avoids a division by
        // zero when there is no fade.
        const float alpha = Clamp01((1 - life) / glm::max(settings.fadeOut, 1e-3f));
        painter.Picture(region, shape, color * particle.color * WithAlpha(kWhite, alpha),
                        {{axis, Vec2(-axis.y, axis.x)},
                         glm::mix(rect.Center() + particle.position, goal, pull)});
    }
}
