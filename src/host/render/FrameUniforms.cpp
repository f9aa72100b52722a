/*
 * Writes the GLSL text of the shared uniform block from the same member list that declares the C++
 * struct, so order and types cannot drift apart. A member type other than the two supported ones
 * stops the build.
 */
#include "host/render/FrameUniforms.h"

#include <cctype>
#include <type_traits>

namespace host {
namespace {

static_assert(sizeof(Vec4) == 16 && sizeof(Mat4) == 64, "std140 packs these with no padding");

// The last assertion depends on T, so it fires only when an unsupported type is used.
template <class T>
constexpr const char* GlslType() {
    if constexpr (std::is_same_v<T, Vec4>)
        return "vec4";
    else if constexpr (std::is_same_v<T, Mat4>)
        return "mat4";
    else
        static_assert(sizeof(T) == 0, "std140 would lay this out unlike C++");
}

std::string Member(const char* type, std::string name) {
    // The cast matters because toupper is undefined for negative values. A Mat4 named toSky comes
    // out as "highp mat4 uToSky;".
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    // Fragment shaders have no default precision, and the block comes before frame.glsl sets one.
    return fmt::format("    highp {} u{};\n", type, name);
}

} // namespace

std::string FrameBlockSource() {
    std::string block = "layout(std140) uniform Frame {\n";
#define OKANDRA_UNIFORM_SOURCE(type, name) block += Member(GlslType<type>(), #name);
    OKANDRA_FRAME_UNIFORMS(OKANDRA_UNIFORM_SOURCE)
#undef OKANDRA_UNIFORM_SOURCE
    return block + "};\n";
}

} // namespace host
