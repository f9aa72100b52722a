#pragma once

#include "host/render/GlObject.h"

#include <map>
#include <string>

namespace host {

enum class Shader { Surface, Shadow, Sky, Post, Overlay };

/// Each is a macro that a shader is compiled with.
enum Feature : unsigned {
    kTexture = 1 << 0,
    kUnlit = 1 << 1,
    kShadow = 1 << 2,
    kSoftShadow = 1 << 3,
    kGloss = 1 << 4,
    kVertexGloss = 1 << 5,
    kDecal = 1 << 6,
    kCutout = 1 << 7,
    kBlended = 1 << 8,
    kAdditive = 1 << 9,
    kMarking = 1 << 10,
    kWater = 1 << 11,
    kDistanceField = 1 << 12,
    kSky = 1 << 13,
    kAberration = 1 << 14,
    kGrade = 1 << 15,
    kSmoothEdges = 1 << 16,
    kBends = 1 << 17,
};

enum TextureUnit : GLuint { kMainUnit, kDecalUnit, kShadowUnit };

/// A linked program and where its uniforms are; -1, which GL ignores, for those it lacks.
struct Program {
    GLuint name = 0;
    GLint color = -1;
    GLint glow = -1;
    GLint uvOffset = -1;
    GLint toTarget = -1;
    GLint post = -1;
    GLint source = -1;
};

/// Compiles the shaders of assets/shaders, each variant when it is first used.
class ShaderLibrary {
public:
    static constexpr GLuint kFrameBinding = 0;

    ShaderLibrary() = default;
    ShaderLibrary(const ShaderLibrary&) = delete;
    ~ShaderLibrary();

    /// Makes the variant current. Throws ContentError.
    const Program& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, Program> m_programs;
    GLuint m_current = 0;
};

} // namespace host
