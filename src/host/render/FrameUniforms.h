#pragma once

#include "platform/core/Math.h"

#include <string>

namespace host {

/// The uniform block `Frame` that every shader reads, written once: this list makes the C++ struct,
/// and `FrameBlockSource` the GLSL block that ShaderLibrary puts before content/shaders/frame.glsl.
/// A member is a Vec4 or a Mat4, whose std140 layout is the one that C++ gives them.
#define OKANDRA_FRAME_UNIFORMS(MEMBER)                                                             \
    MEMBER(Mat4, viewProjection)                                                                   \
    MEMBER(Mat4, toSky) /* From the screen to a direction in the world. */                         \
    MEMBER(Vec4, eye)   /* w: seconds. */                                                          \
    MEMBER(Vec4, toSun)                                                                            \
    MEMBER(Vec4, sunLight)                                                                         \
    MEMBER(Vec4, skyLight)                                                                         \
    MEMBER(Vec4, groundLight)                                                                      \
    MEMBER(Vec4, zenith) /* w: opacity of the clouds and the sun. */                               \
    MEMBER(Vec4, horizon)                                                                          \
    MEMBER(Vec4, groundReflection) /* w: strength of the studio lamps. */                          \
    MEMBER(Vec4, haze)             /* x, y: scale and offset from depth to haze. */                \
    MEMBER(Mat4, toShadow)         /* From the world to the shadow map's u, v and depth. */        \
    MEMBER(Vec4, shadowArea) /* xy: centre in u, v. z: one texel in u, v. w: one in metres. */     \
    MEMBER(Vec4, flatFoot)   /* Of Frame::flattening; w: its radius, 0 for none. */                \
    MEMBER(Vec4, flatReach)  /* xz: its reach. y: its rise. w: the share kept. */

struct FrameUniforms {
#define OKANDRA_DECLARE_UNIFORM(type, name) type name;
    OKANDRA_FRAME_UNIFORMS(OKANDRA_DECLARE_UNIFORM)
#undef OKANDRA_DECLARE_UNIFORM
};

/// The GLSL declaration of the block, in which the member `toSky` is called `uToSky`.
std::string FrameBlockSource();

} // namespace host
