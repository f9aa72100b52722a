/*
 * Runs a preset's layers as streams of particles, layer and stream sharing an index. `LateUpdate`
 * moves and ages what is in the air, then has `Emit` add what is due; `Submit` turns each stream
 * into a mesh for the frame. Stopping ends the births but not the motion, while pausing halts
 * both. Local layers keep their particles in the object's space and the others in the world's, so
 * `Spawn` and `BuildMesh` must agree on `local`.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/graphics/FrameBuilder.h"
#include "platform/graphics/ParticlePreset.h"
#include "platform/graphics/QuadBuilder.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/constants.hpp>

namespace {

/// Faster than this, in m/s, the object was put somewhere else rather than driven there.
constexpr float kFastestTravel = 150;
/// A particle fades as it nears the camera, from this many of its own widths away, so that it
/// never fills the screen.
constexpr float kNearFadeWidths = 2.6f;
/// Streams thinner than this, per second, are too few to thin out at a lower quality.
constexpr float kThinStream = 8;

PerRun<uint64_t> systemsMade;

// `age` runs from 0 to 1 over at least two colors. With three, 0.75 gives place 1.5, halfway from
// the second to the third. The cap on the index leaves a next color to mix with even at age 1.
Color ColorAt(const std::vector<Color>& colors, float age) {
    const float place = age * (colors.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), colors.size() - 2);
    return glm::mix(colors[index], colors[index + 1], place - index);
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& presetName)
    : m_preset(Resources::Load<ParticlePreset>(presetName)), m_streams(m_preset->layers.size()),
      m_random(++*systemsMade) {}

void ParticleSystem::Play() {
    // Read before the state changes. A resumed effect keeps its time and gets no new burst; a
    // looping one that already plays is left as it is.
    const bool carriesOn = IsPaused() || (IsPlaying() && m_preset->loop);
    m_state = State::Playing;
    if (carriesOn)
        return;
    m_time = 0;
    m_burstDue = true;
    // Otherwise the first `Emit` would take the way covered since the last run for travel.
    m_lastPosition = transform().Position();
}

void ParticleSystem::Stop() {
    m_state = State::Stopped;
}

void ParticleSystem::Pause() {
    if (IsPlaying())
        m_state = State::Paused;
}

void ParticleSystem::Clear() {
    for (Stream& stream : m_streams)
        stream.particles.clear();
}

size_t ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Stream& stream : m_streams)
        count += stream.particles.size();
    return count;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    // `Emit` divides by the seconds, so a frame without game time must not reach it.
    if (IsPaused() || seconds <= 0)
        return;
    for (size_t i = 0; i < m_streams.size(); ++i)
        Advance(m_preset->layers[i], m_streams[i], seconds);
    if (!IsPlaying())
        return;

    // `m_time` grows after this test, so a duration of 0 still emits in one frame, enough for a
    // pure burst. Later frames wait until the air is clear, then stop.
    if (m_preset->loop || m_time <= m_preset->duration)
        Emit(seconds);
    else if (ParticleCount() == 0)
        Stop();
    m_time += seconds;
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = transform().Position();
    Vec3 travel = position - std::exchange(m_lastPosition, position);
    // At 60 frames a second the limit is 2.5 m a frame. A longer jump leaves no trail and passes
    // on no velocity.
    if (glm::length(travel) > kFastestTravel * seconds)
        travel = Vec3(0);

    const float share = Quality::Settings().particleScale;
    for (size_t i = 0; i < m_streams.size(); ++i) {
        const ParticleLayer& layer = m_preset->layers[i];
        Stream& stream = m_streams[i];
        // The fraction stays in `due`: 30 per second at 60 frames a second adds 0.5 a frame, so
        // one is born every second frame.
        stream.due += layer.rate * rateScale * (layer.rate > kThinStream ? share : 1) * seconds;
        // Rounded up, so that a burst of 5 at a share of 0.5 gives 3, and a burst of 1 is not
        // lost.
        if (m_burstDue)
            stream.due += std::ceil(layer.burst * std::min(share, 1.0f));
        for (; stream.due >= 1; --stream.due) {
            Particle particle = Spawn(layer, travel / seconds);
            // Born along the way, so that a fast car leaves a trail and not a row of clumps.
            if (!layer.local && !m_burstDue)
                particle.position -= travel * m_random.Value();
            stream.particles.push_back(particle);
        }
    }
    m_burstDue = false;
}

ParticleSystem::Particle ParticleSystem::Spawn(const ParticleLayer& layer, Vec3 objectVelocity) {
    const auto pick = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
    const float around = pick({0, glm::two_pi<float>()});
    // At right angles to `direction`, which must have unit length for `heading` to have it too.
    const Vec3 outward =
        Quat(kForward, layer.direction) * Vec3(std::cos(around), std::sin(around), 0);
    // Picking the cosine and not the angle spreads the headings evenly over the cone. A spread of
    // 60 picks from 0.5 to 1; at 0.5 the outward part is 0.87.
    const float along = pick({std::cos(glm::radians(layer.spread)), 1});
    const Vec3 heading = layer.direction * along + outward * std::sqrt(Clamp01(1 - along * along));
    const Vec3 inBox{pick({-1, 1}), pick({-1, 1}), pick({-1, 1})};

    Particle particle{
        .position = (layer.offset + layer.box * inBox + outward * pick(layer.ring)) * scale,
        .velocity = heading * pick(layer.speed) * scale,
        .tint = tint,
        .ageing = 1 / pick(layer.lifetime),
        .size = pick(layer.size) * scale,
        .angle = layer.spin == Vec2(0) ? 0 : pick({0, glm::two_pi<float>()}),
        .spin = glm::radians(pick(layer.spin)),
    };
    if (!layer.palette.empty())
        particle.tint *= layer.palette[m_random.Next() % layer.palette.size()];
    // World particles take the object's pose once, here; local ones get it in `BuildMesh`, each
    // time they are drawn.
    if (!layer.local) {
        const Quat rotation = transform().Rotation();
        particle.position = transform().Position() + rotation * particle.position;
        particle.velocity = rotation * particle.velocity + objectVelocity * layer.inherit;
    }
    return particle;
}

void ParticleSystem::Advance(const ParticleLayer& layer, Stream& stream, float seconds) const {
    if (stream.particles.empty())
        return;
    const float kept = 1 - Damping(layer.drag, seconds);
    for (Particle& particle : stream.particles) {
        // Gravity follows `scale` as the speeds at birth do, which keeps the shape of the arc.
        particle.velocity = particle.velocity * kept - kUp * (layer.gravity * scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += particle.ageing * seconds;
    }
    std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::Submit(FrameBuilder& frame) {
    if (ParticleCount() == 0)
        return;
    const Vec3 position = transform().Position();
    if (frame.DetailDistance({position, position}) > m_preset->drawDistance)
        return;
    for (size_t i = 0; i < m_streams.size(); ++i) {
        Stream& stream = m_streams[i];
        if (!stream.mesh)
            stream.mesh = std::make_shared<Mesh>();
        BuildMesh(m_preset->layers[i], stream, frame);
        frame.AddLayer(stream.mesh, *m_preset->layers[i].material, position);
    }
}

void ParticleSystem::BuildMesh(const ParticleLayer& layer, Stream& stream,
                               const FrameBuilder& frame) const {
    const Vec3 origin = layer.local ? transform().Position() : Vec3(0);
    const Quat space = layer.local ? transform().Rotation() : Quat(1, 0, 0, 0);
    const bool flat = layer.facing == ParticleLayer::Facing::Up;
    const Vec3 planeX = flat ? space * kRight : frame.CameraRotation() * kRight;
    const Vec3 planeY = flat ? space * kForward : frame.CameraRotation() * kUp;
    constexpr int kSide = ParticleLayer::kSheetSide;
    // Cells count along the rows: cell 6 is column 2 of row 1, so its top left corner is (0.5,
    // 0.25).
    const Vec2 uv = Vec2(layer.cell % kSide, layer.cell / kSide) / float(kSide);

    QuadBuilder quads;
    for (const Particle& particle : stream.particles) {
        const Vec3 center = origin + space * particle.position;
        const float size = particle.size * glm::mix(1.0f, layer.growth, particle.age);
        Color color = ColorAt(layer.colors, particle.age) * particle.tint;
        if (!flat)
            color.a *=
                InverseLerp(size, size * kNearFadeWidths, glm::distance(center, frame.Eye()));
        if (color.a < 0.02f)
            continue;

        const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * (size / 2);
        Vec3 right = planeX * turn.x + planeY * turn.y;
        Vec3 up = planeY * turn.x - planeX * turn.y;
        if (layer.facing == ParticleLayer::Facing::Motion) {
            const Vec3 velocity = space * particle.velocity;
            const Vec3 sight = NormalizeOr(center - frame.Eye(), kForward);
            // `side` is square to both sight and velocity, so the quad faces the eye while lying
            // along the flight. Flight straight at the eye has no such side, hence `planeX`. Seen
            // from the side, a 0.2 m particle at 10 m/s with a stretch of 0.1 is 1.2 m long.
            const Vec3 side = NormalizeOr(glm::cross(sight, velocity), planeX);
            right = side * (size / 2);
            up = glm::cross(side, sight) * (size / 2) + velocity * (layer.stretch / 2);
        }
        quads.AddPicture(center, right, up, color, uv, uv + 1.0f / kSide);
    }
    quads.MoveInto(*stream.mesh);
}
