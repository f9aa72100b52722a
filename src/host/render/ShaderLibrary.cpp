#include "host/render/ShaderLibrary.h"

#include "host/render/FrameUniforms.h"
#include "platform/scene/Resources.h"

#include <regex>
#include <utility>

namespace host {
namespace {

/// In the order of `Shader`.
constexpr std::pair<const char*, const char*> kFiles[] = {{"surface.vert", "surface.frag"},
                                                          {"shadow.vert", "shadow.frag"},
                                                          {"screen.vert", "sky.frag"},
                                                          {"screen.vert", "post.frag"},
                                                          {"overlay.vert", "overlay.frag"}};

/// In the order of the bits of `Feature`.
constexpr const char* kMacros[] = {
    "TEXTURE",        "UNLIT",  "SHADOW",     "SOFT_SHADOW", "GLOSS",        "VERTEX_GLOSS",
    "DECAL",          "CUTOUT", "BLENDED",    "ADDITIVE",    "MARKING",      "WATER",
    "DISTANCE_FIELD", "SKY",    "ABERRATION", "GRADE",       "SMOOTH_EDGES", "BENDS"};

/// Put in front of every stage, for the uniform block and the helpers that all of them share.
constexpr const char* kSharedFile = "frame.glsl";

std::string FirstLogLine(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char text[512] = {};
    readLog(object, sizeof text, nullptr, text);
    const std::string log = text;
    return log.substr(0, log.find('\n'));
}

/// "shaders/FILE: line N: PROBLEM" from a line of the compiler's log such as "2:14(3): error: ...",
/// whose first number is the source string that `AttachStage` gave the file.
std::string Attributed(const std::string& logLine, const std::string& stageFile) {
    static const std::regex kPlace(R"(^(?:ERROR: )?(\d+):(\d+)(?:\(\d+\))?: (.*)$)");
    std::smatch place;
    if (!std::regex_match(logLine, place, kPlace))
        return "shaders/" + stageFile + ": " + logLine;
    const std::string file = place[1] == "1" ? kSharedFile : stageFile;
    return "shaders/" + file + ": line " + place[2].str() + ": " + place[3].str();
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, unsigned features) {
    std::string source = "#version 300 es\n";
    for (size_t bit = 0; bit < std::size(kMacros); ++bit)
        if (features >> bit & 1)
            source += std::string("#define ") + kMacros[bit] + "\n";
    // The frame block is written from its C++ declaration. Then source string 1 is the shared file
    // and 2 the stage's own, so the log can tell them apart.
    source += FrameBlockSource();
    source += "#line 1 1\n" + ReadFile(Resources::PathOf(std::string("shaders/") + kSharedFile));
    source += "\n#line 1 2\n" + ReadFile(Resources::PathOf("shaders/" + file));

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw ContentError(Attributed(FirstLogLine(shader, glGetShaderInfoLog), file));
}

GLuint Link(Shader shader, unsigned features) {
    const auto [vertexFile, fragmentFile] = kFiles[static_cast<size_t>(shader)];
    const GLuint program = glCreateProgram();
    try {
        AttachStage(program, GL_VERTEX_SHADER, vertexFile, features);
        AttachStage(program, GL_FRAGMENT_SHADER, fragmentFile, features);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
            throw ContentError(std::string("shaders/") + fragmentFile + ": " +
                               FirstLogLine(program, glGetProgramInfoLog));
    } catch (...) {
        glDeleteProgram(program);
        throw;
    }
    return program;
}

Program Prepare(GLuint name) {
    const auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    glUseProgram(name);
    glUniform1i(at("uTexture"), kMainUnit);
    glUniform1i(at("uDecal"), kDecalUnit);
    glUniform1i(at("uShadowMap"), kShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, ShaderLibrary::kFrameBinding);
    return {name,        at("uColor"), at("uGlow"), at("uUvOffset"), at("uToTarget"),
            at("uPost"), at("uSource")};
}

} // namespace

ShaderLibrary::~ShaderLibrary() {
    glUseProgram(0);
    for (const auto& [variant, program] : m_programs)
        glDeleteProgram(program.name);
}

const Program& ShaderLibrary::Use(Shader shader, unsigned features) {
    Program& program = m_programs[{shader, features}];
    if (program.name == 0)
        program = Prepare(Link(shader, features));
    if (std::exchange(m_current, program.name) != program.name)
        glUseProgram(program.name);
    return program;
}

} // namespace host
