/// Photographs models with the game's renderer, for those who make them.

#include "host/Window.h"
#include "host/render/Renderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList2D.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/graphics/Quality.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr const char* kUsage = R"(photo STEP...    The steps are taken in order.
  MODEL.glb                   adds a model
  effect=NAME                 adds a playing particle effect
  at=X,Y,Z                    moves what was added last
  wait=SECONDS                lets time pass
  eye=X,Y,Z  target=X,Y,Z  fov=DEGREES  quality=1..4  light=outdoor|showroom
  distortion=-1..1  aberration=0..1
  PICTURE.png                 takes a picture, and prints what it cost
  time=FRAMES                 prints the median time to draw the view
)";

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Needs three numbers parted by commas; text after the third is ignored.
Vec3 ParsePoint(const std::string& text) {
    Vec3 point;
    if (std::sscanf(text.c_str(), "%f,%f,%f", &point.x, &point.y, &point.z) != 3)
        throw std::runtime_error("expected X,Y,Z, not " + text);
    return point;
}

// Both are needed by either lens effect, and a strength of 0 still leaves the effect active.
void SetStrength(auto& effect, const std::string& value) {
    effect.intensity = std::stof(value);
    effect.active = true;
}

// Carries out the steps one at a time on one lasting scene. Models and effects pile up, and the
// camera, light and quality stay as set until a later step changes them, so a single run can take
// several pictures with changes in between.
class Studio {
public:
    void Take(const std::string& step) {
        // Without an equals sign, find gives npos, and npos + 1 wraps to 0. Key and value are then
        // both the whole step, and a stray word ends as an unknown step under its own name.
        const size_t equals = step.find('=');
        // The endings are tested before the key, so any step that ends in .glb or .png is taken as
        // a file name.
        if (step.ends_with(".glb"))
            m_last = Model::Read(step)->Instantiate();
        else if (step.ends_with(".png"))
            Shoot(step);
        else
            Set(step.substr(0, equals), step.substr(equals + 1));
    }

private:
    void Set(const std::string& key, const std::string& value) {
        if (key == "effect") {
            m_last = GameObject::Create(value);
            m_last->AddComponent<ParticleSystem>(value).Play();
        } else if (key == "at") {
            // Moves only the latest model or effect, so this step has to follow the one that added
            // it.
            m_last->transform().SetPosition(ParsePoint(value));
        } else if (key == "wait") {
            // Time passes in steps of a sixtieth of a second, however long they take to compute:
            // 0.5 gives 30 frames, and 0.01 gives 0.6, cut to none. This is the only step that
            // advances the engine, so an effect stands still between pictures unless a wait is
            // placed there.
            for (int frames = std::stof(value) * 60; frames > 0; --frames)
                m_engine.Frame(1.0 / 60);
        } else if (key == "time") {
            // At least one frame, since the median and the best are read from the list without a
            // further check.
            Measure(std::max(std::stoi(value), 1));
        } else if (key == "eye") {
            m_camera.transform().SetPosition(ParsePoint(value));
        } else if (key == "target") {
            // Only remembered here. The camera is turned when a picture or a timing is made, so
            // eye and target may come in either order.
            m_target = ParsePoint(value);
        } else if (key == "fov") {
            m_camera.fieldOfView = std::stof(value);
        } else if (key == "quality") {
            Quality::SetLevel(std::stoi(value));
        } else if (key == "distortion") {
            SetStrength(m_distortion, value);
        } else if (key == "aberration") {
            SetStrength(m_aberration, value);
        } else if (key == "light") {
            m_camera.environment = Environment::Named(value);
        } else {
            throw std::runtime_error("unknown step " + key);
        }
    }

    void Shoot(const std::string& file) {
        // Until the shadow map has filled its margin, a frame costs more than it does in play.
        constexpr int kSettlingFrames = 30;
        m_camera.transform().LookAt(m_target);
        // Tiny pictures settle the shadow map without the cost of filling full-size ones.
        for (int i = 0; i < kSettlingFrames; ++i)
            m_renderer.Draw({}, 16, 9);
        // Drawn last at full size, so that both the pixels read back and the printed figures
        // belong to this picture.
        m_renderer.Draw({}, kWidth, kHeight);
        if (!m_renderer.ReadPixels()->WritePng(file))
            throw std::runtime_error("cannot write " + file);
        fmt::print("{}: {} triangles, {} draw calls\n", file, m_renderer.Stats().triangles,
                   m_renderer.Stats().drawCalls);
    }

    void Measure(int frames) {
        m_camera.transform().LookAt(m_target);
        std::vector<std::chrono::duration<double, std::milli>> times;
        for (int i = 0; i < frames; ++i) {
            // The clock also covers Finish, so the time includes waiting for the picture and not
            // just asking for it. No settling frames come first; the median keeps a few slow early
            // ones from deciding the result.
            const auto start = std::chrono::steady_clock::now();
            m_renderer.Draw({}, kWidth, kHeight);
            m_renderer.Finish();
            times.emplace_back(std::chrono::steady_clock::now() - start);
        }
        std::ranges::sort(times);
        // With 10 frames the median is index 5, the slower of the middle two.
        fmt::print("median {:.1f} ms, best {:.1f} ms, {} triangles, {} draw calls\n",
                   times[frames / 2].count(), times.front().count(), m_renderer.Stats().triangles,
                   m_renderer.Stats().drawCalls);
    }

    // Members are built in the order written: window, engine, renderer, then the camera object and
    // its effects. They go in reverse, so the window outlasts all that was made after it.
    host::Window m_window{{.width = kWidth, .height = kHeight, .offScreen = true}};
    // Assets are looked up beside the program itself, whatever directory it was started from.
    Engine m_engine{
        {.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"}};
    host::Renderer m_renderer;
    // These references point at components held by the camera object, not by this class.
    Camera& m_camera = GameObject::Create("Camera").AddComponent<Camera>();
    PostVolume& m_volume = m_camera.gameObject().AddComponent<PostVolume>();
    LensDistortion& m_distortion = m_volume.Add<LensDistortion>();
    ChromaticAberration& m_aberration = m_volume.Add<ChromaticAberration>();
    Vec3 m_target;
    Ref<GameObject> m_last;
};

} // namespace

// Returns 2 when there are no steps, 1 when a step fails and 0 otherwise. A failure ends the run,
// but pictures already written stay.
int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print("{}", kUsage);
        return 2;
    }
    try {
        // Made inside the try, so that a failure to open the window or start the engine is
        // reported in the same way.
        Studio studio;
        for (int i = 1; i < argc; ++i)
            studio.Take(argv[i]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "photo: {}\n", error.what());
        return 1;
    }
}
