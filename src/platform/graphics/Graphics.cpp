/*
 * Keeps the list of drawables and turns it into a frame for one camera. Building first copies the
 * camera, environment, clock, quality and post effects into the frame, then lets each drawable on
 * a layer that the camera sees submit itself to a builder, and sorts last. A drawable stores its
 * own index in the list, which makes removal cheap but does not keep the list in order.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/FrameBuilder.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

/// The shaders' clock starts over this often, in seconds, before a float gets too coarse.
constexpr double kClockPeriod = 3600;

template <class T>
const T* FindActive(const PostVolume& volume) {
    const T* effect = volume.Find<T>();
    return effect && effect->active ? effect : nullptr;
}

} // namespace

void Graphics::BuildFrame(const Camera& camera, float aspect, Frame& frame) {
    if (!camera.environment && !m_defaultEnvironment)
        m_defaultEnvironment = Environment::Named("outdoor");
    frame.environment = camera.environment ? *camera.environment : *m_defaultEnvironment;
    frame.viewProjection = camera.ViewProjection(aspect);
    frame.eye = camera.transform().Position();
    // The remainder is taken in double and narrowed afterwards: at 3725 seconds the shaders get
    // 125.
    frame.time = static_cast<float>(std::fmod(Time::Now(), kClockPeriod));
    frame.quality = Quality::Settings();
    // Changes only the frame's copy of the settings, and only at the default level.
    if (frame.environment.closeUp && Quality::Level() == Quality::kDefault)
        frame.quality.smoothEdges = true;
    frame.post = ActiveEffects();
    frame.flattening = flattening;

    FrameBuilder builder(frame, camera.transform().Rotation());
    const bool seesAll = camera.cullingMask == ~0u;
    // Bit n of the mask stands for layer n: a mask of 8 shows layer 3, as 8 >> 3 & 1 is 1.
    for (Drawable* drawable : m_drawables)
        if (seesAll || (camera.cullingMask >> drawable->gameObject().layer & 1))
            drawable->Submit(builder);
    builder.Sort();
}

void Graphics::Add(Drawable& drawable) {
    drawable.m_slot = m_drawables.size();
    m_drawables.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
    // A drawable that is not in the list fails this test, so removing it twice does nothing.
    if (drawable.m_slot >= m_drawables.size() || m_drawables[drawable.m_slot] != &drawable)
        return;
    // The last drawable fills the gap: removing slot 1 of 4 moves slot 3 to 1. Its stored slot
    // must change too, or its own removal would later be skipped.
    m_drawables.back()->m_slot = drawable.m_slot;
    m_drawables[drawable.m_slot] = m_drawables.back();
    m_drawables.pop_back();
}

PostEffects Graphics::ActiveEffects() const {
    PostEffects effects;
    // A later volume overwrites only the effects that are active in it, so the result can mix
    // several volumes.
    for (const Ref<PostVolume>& volume : volumes) {
        if (const auto* lens = FindActive<LensDistortion>(*volume))
            effects.distortion = lens->intensity;
        if (const auto* fringes = FindActive<ChromaticAberration>(*volume))
            effects.aberration = fringes->intensity;
        if (const auto* colors = FindActive<ColorAdjustments>(*volume)) {
            // Contrast and saturation are percentages around 0: 20 gives a factor of 1.2, and -100
            // gives 0.
            effects.contrast = 1 + colors->contrast / 100;
            effects.saturation = 1 + colors->saturation / 100;
            effects.filter = Vec3(colors->colorFilter) * std::exp2(colors->postExposure / 2.2f);
        }
    }
    return effects;
}
