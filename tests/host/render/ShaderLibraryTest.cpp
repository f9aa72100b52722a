/*
 * Breaks a shader on purpose and checks that the error from compiling it names the file and line
 * at fault. The fixture replaces the engine with one whose assets are a temporary directory, and
 * Break() refills that directory before each case, so a new ShaderLibrary reads files with a
 * single fault. The shader asked for need not share its name with the broken file: a fault in
 * frame.glsl is provoked through Overlay.
 */
#include "host/render/ShaderLibrary.h"
#include "host/Window.h"
#include "platform/core/Content.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The shipped shaders, one of which the test may break, in assets of their own.
class ShaderLibraryTest : public EngineTest {
protected:
    // The shipped path has to be taken from the first engine's configuration before Quit() ends
    // that engine.
    ShaderLibraryTest() : shipped(engine->Config().assetsDir / "shaders") {
        Quit();
        fs::create_directories(assets.Path() / "shaders");
        engine = std::make_unique<Engine>(
            EngineConfig{.dataDir = dataDir.Path(), .assetsDir = assets.Path()});
    }

    /// Lays out the shipped shaders with one line added to `file` that no compiler takes, and says
    /// which line of the file that is.
    int Break(const std::string& file) {
        // Copying the whole set over the old one also mends the file that the previous case broke.
        for (const auto& entry : fs::directory_iterator(shipped))
            fs::copy_file(entry.path(), assets.Path() / "shaders" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        const fs::path path = assets.Path() / "shaders" / file;
        std::ifstream in(path);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        std::ofstream(path, std::ios::app) << "float broken = ;\n";
        return lines + 1;
    }

    fs::path shipped;
    TempDir assets;
    host::Window window{{.width = 64, .height = 64, .offScreen = true}};
};

TEST_F(ShaderLibraryTest, AFaultIsReportedAgainstTheFileAndLineThatHoldIt) {
    const struct {
        const char* file;
        host::Shader shader;
    } cases[] = {{"frame.glsl", host::Shader::Overlay},
                 {"overlay.vert", host::Shader::Overlay},
                 {"overlay.frag", host::Shader::Overlay},
                 {"surface.frag", host::Shader::Surface}};
    for (const auto& [file, shader] : cases) {
        SCOPED_TRACE(file);
        const int line = Break(file);
        host::ShaderLibrary shaders;
        try {
            shaders.Use(shader, host::kTexture | host::kShadow);
            ADD_FAILURE() << "compiled";
        } catch (const ContentError& error) {
            const std::string place = fmt::format("shaders/{}: line {}: ", file, line);
            EXPECT_TRUE(std::string(error.what()).starts_with(place)) << error.what();
        }
    }
}

} // namespace
