/*
 * Turns script lines into files: pictures of the screen or of the world, and sound recordings.
 * Each handler takes the file name as its first word and prepares the folder before any work is
 * done. Both picture commands end in the same PNG writer, which turns a failed write into a
 * Failure that names the file.
 */
#include "playtest/commands/Command.h"

#include "host/Display.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "playtest/runner/Objects.h"

namespace fs = std::filesystem;

namespace playtest {
namespace {

/// Makes its folder when that is missing.
fs::path OutputFile(Arguments& arguments) {
    // A bare name such as `a.png` has no parent path, so it is made absolute before its folder is
    // created.
    fs::path file = fs::absolute(arguments.Text());
    fs::create_directories(file.parent_path());
    return file;
}

void Save(const Texture& picture, const fs::path& file) {
    if (!picture.WritePng(file))
        throw Failure("cannot write " + file.string());
}

void Shot(Game& game, Arguments& arguments) {
    const fs::path file = OutputFile(arguments);
    // Draws first, so that the pixels read back show the game as it is now.
    game.display().Draw();
    Save(*game.display().renderer.ReadPixels(), file);
}

void Photo(Game&, Arguments& arguments) {
    const fs::path file = OutputFile(arguments);
    Vec3 eye;
    Vec3 target;
    if (arguments.NextIsNumber()) {
        eye = arguments.Vector();
        target = arguments.Vector();
    } else {
        const Transform& subject = ObjectNamed(arguments.Text()).transform();
        target = subject.Position();
        // The offset turns with the subject: for one at 10 0 5 without rotation, `0 2 -6` puts the
        // eye at 10 2 -1.
        eye = target + subject.Rotation() * arguments.Vector();
    }

    const Camera* main = Camera::Main();
    GameObject& object = GameObject::Create("Photo camera");
    object.SetActive(false); // Or it would become the main camera.
    object.transform().SetPose(eye, LookRotation(target - eye));
    Camera& camera = object.AddComponent<Camera>();
    if (main)
        camera.environment = main->environment;
    // Without this word the new camera keeps its own default. 200 becomes 170, and 0 becomes 1.
    if (arguments.Left() > 0)
        camera.fieldOfView = glm::clamp(static_cast<float>(arguments.Number()), 1.0f, 170.0f);
    Save(*camera.Render(Service<Screen>().width, Service<Screen>().height), file);
    Destroy(object);
}

void Record(Game& game, Arguments& arguments) {
    if (arguments.Left() > 0)
        game.StartRecording(OutputFile(arguments));
    else
        game.StopRecording();
}

} // namespace

Commands CaptureCommands() {
    return {
        {"shot", "FILE", "writes the frame as PNG", Shot},
        {"photo", "FILE EYE AT [FOV]",
         "the world from a free camera: x y z x y z, or an object and x y z from it", Photo},
        {"record", "[FILE]", "records all sound as WAV, until a bare `record` or the end", Record},
    };
}

} // namespace playtest
