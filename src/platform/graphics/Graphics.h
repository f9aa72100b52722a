#pragma once

#include "platform/graphics/Environment.h"
#include "platform/graphics/Flattening.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <optional>
#include <vector>

class Camera;
class Drawable;
class PostVolume;
class Texture;
struct Frame;
struct PostEffects;

/// Knows what there is to draw, and turns it into frames. Reach it through `Service`.
class Graphics {
public:
    /// Draws a frame into a picture of that width and height. Set by whatever can draw.
    std::function<std::shared_ptr<Texture>(const Frame&, int, int)> capture;

    /// Refills `frame` with what `camera` sees on a surface of that width over height.
    void BuildFrame(const Camera& camera, float aspect, Frame& frame);

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    std::vector<Ref<Camera>> cameras;     ///< The enabled ones, in the order they were enabled.
    std::vector<Ref<PostVolume>> volumes; ///< Likewise; a later one overrules an earlier one.
    /// Where the plants lie flat in every frame: under the car that the chase camera follows.
    Flattening flattening;

private:
    PostEffects ActiveEffects() const;

    std::vector<Drawable*> m_drawables;
    std::optional<Environment> m_defaultEnvironment;
};
