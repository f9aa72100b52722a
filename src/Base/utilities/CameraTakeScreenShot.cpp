/*
 * Draws a camera into a texture, picks a folder and a name, and writes a PNG. The public
 * operations differ only in camera, scale and folder, and they share `Render` and `Save`, where a
 * missing camera becomes a null picture and then a logged error with an empty path.
 */
#include "Base/utilities/CameraTakeScreenShot.h"

#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

namespace fs = std::filesystem;

namespace {

/// The data folder stands in where there is no desktop.
fs::path DesktopFolder() {
    // `HOME` may be unset, and a null pointer must not reach the path constructor.
    const char* home = std::getenv("HOME");
    if (home && fs::is_directory(fs::path(home) / "Desktop"))
        return fs::path(home) / "Desktop";
    return Engine::Current().Config().dataDir;
}

std::string DefaultName() {
    std::string stamp = Calendar::Now().ToText();
    // Whatever is not a digit becomes a dot, which keeps colons, slashes and spaces out of the
    // file name: "12:30:05" turns into "12.30.05".
    std::ranges::replace_if(
        stamp, [](char c) { return c < '0' || c > '9'; }, '.');
    return "SS-" + stamp + ".png";
}

std::shared_ptr<Texture> Render(const Camera* camera, int scale) {
    const Screen& screen = Service<Screen>();
    // The scale applies to each side, so 4 on a 1920 by 1080 screen draws 7680 by 4320, sixteen
    // times the pixels.
    return camera ? camera->Render(screen.width * scale, screen.height * scale) : nullptr;
}

fs::path Save(const std::shared_ptr<Texture>& picture, const fs::path& folder,
              const std::string& fileName) {
    fs::path file = folder / (fileName.empty() ? DefaultName() : fileName);
    if (picture && picture->WritePng(file))
        return file;
    Log::Error("The screenshot {} could not be {}", file.string(), picture ? "written" : "drawn");
    return {};
}

} // namespace

std::shared_ptr<Texture> CameraTakeScreenShot::Screenshot() const {
    return Render(cameraMain.Get(), UpScale);
}

fs::path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
    return Save(Screenshot(), DesktopFolder(), fileName);
}

fs::path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
    return Save(Screenshot(), Engine::Current().Config().dataDir, fileName);
}

fs::path CameraTakeScreenShot::CaptureScreenshot() {
    return Save(Render(Camera::Main(), 1), DesktopFolder(), "");
}

Routine CameraTakeScreenShot::SaveAllScreenshot() {
    // The routine is suspended between frames, so it works on its own copy of the list, and
    // changes to `objects` meanwhile do not disturb the loops.
    const Ref<CameraTakeScreenShot> self = this;
    const std::vector<Ref<GameObject>> subjects = objects;
    for (const Ref<GameObject>& subject : subjects) {
        // Exactly one subject is active for each picture. The last one stays active when the
        // routine ends, and the others stay inactive.
        for (const Ref<GameObject>& other : subjects)
            other->SetActive(other == subject);
        // Lets a frame pass with the new subject active before it is drawn.
        co_await EndOfFrame{};
        self->SaveScreenshot(subject->name + ".png");
        co_await EndOfFrame{};
    }
}
