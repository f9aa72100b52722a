#pragma once

#include "platform/core/RandomStream.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Mesh.h"

struct ParticleLayer;
struct ParticlePreset;

/// Plays an effect of tuning/particles.json at its object's place, on game time. Jets, such as the
/// nitro flame, leave along the object's -Z.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const std::string& presetName);

    Color tint = kWhite; ///< Of the particles born from now on.
    float scale = 1;     ///< Of sizes, speeds and distances.
    float rateScale = 1; ///< Of the steady stream; 0 holds it back without stopping.
    bool playOnEnable = false;

    /// Starts the effect, or resumes a paused one. One that does not loop starts over.
    void Play();
    /// Counts as stopped at once; the particles in the air live out their time.
    void Stop();
    void Pause();
    /// Removes the particles in the air.
    void Clear();

    /// An effect that does not loop plays until its last particle has gone.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsPaused() const { return m_state == State::Paused; }
    size_t ParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(FrameBuilder& frame) override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color tint;
        float age = 0; ///< From 0 to 1.
        float ageing = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    struct Stream {
        std::vector<Particle> particles;
        float due = 0; ///< Particles owed, with the fraction carried between frames.
        std::shared_ptr<Mesh> mesh;
    };

    void Emit(float seconds);
    Particle Spawn(const ParticleLayer& layer, Vec3 objectVelocity);
    void Advance(const ParticleLayer& layer, Stream& stream, float seconds) const;
    void BuildMesh(const ParticleLayer& layer, Stream& stream, const FrameBuilder& frame) const;

    std::shared_ptr<const ParticlePreset> m_preset;
    std::vector<Stream> m_streams;
    RandomStream m_random;
    Vec3 m_lastPosition;
    State m_state = State::Stopped;
    float m_time = 0;
    bool m_burstDue = false;
};
