#pragma once

#include "platform/scene/Component.h"

#include <filesystem>

class Camera;
class Texture;

/// A developer's tool that saves what a camera sees as PNG files. An operation that saves gives
/// the file's path, or an empty one after logging why it could not.
class CameraTakeScreenShot : public Component {
public:
    int UpScale = 4; ///< Times the screen's size, each way.
    Ref<Camera> cameraMain;
    std::vector<Ref<GameObject>> objects; ///< For `SaveAllScreenshot`.

    /// Null when nothing can draw.
    std::shared_ptr<Texture> Screenshot() const;

    /// Onto the desktop. An empty name is made from the date and time.
    std::filesystem::path SaveScreenshot(const std::string& fileName = "") const;
    std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName = "") const;
    /// The main camera's picture at the screen's own size, onto the desktop.
    static std::filesystem::path CaptureScreenshot();
    /// Each of `objects` on its own, named after it.
    Routine SaveAllScreenshot();
};
