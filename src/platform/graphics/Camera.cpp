/*
 * Enabled cameras enter themselves in the list of the graphics service and leave it when disabled.
 * From that list the main camera is chosen, and a camera counts as shown when it is the main one
 * or in its stack. The view and projection built here also serve the visibility test.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Frame.h"
#include "platform/graphics/Frustum.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

// The base camera that was enabled last wins, since the list is in the order of enabling. Null
// when there are only overlays or none at all.
Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Ref<Camera>& camera : Service<Graphics>().cameras)
        if (!camera->overlay)
            main = camera.Get();
    return main;
}

bool Camera::IsShown() const {
    const Camera* main = Main();
    if (!main || !IsActiveAndEnabled())
        return false;
    return main == this ||
           std::find(main->stack.begin(), main->stack.end(), this) != main->stack.end();
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Transform& pose = transform();
    // Built around the origin, so that the direction keeps its precision far from it.
    const Mat4 view =
        glm::translate(glm::lookAt(Vec3(0), pose.Forward(), pose.Up()), -pose.Position());
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip) * view;
}

bool Camera::Sees(Vec3 center, float radius) const {
    // At least 1 each way, so a screen without a size does not divide by zero.
    const Vec2 screen = glm::max(Service<Screen>().Size(), 1.0f);
    return Frustum(ViewProjection(screen.x / screen.y)).Touches(center, radius);
}

std::shared_ptr<Texture> Camera::Render(int width, int height) const {
    Graphics& graphics = Service<Graphics>();
    // Without a capture function there is no picture, so callers must expect null.
    if (!graphics.capture || width <= 0 || height <= 0)
        return nullptr;
    Frame frame;
    // The aspect comes from the picture asked for, not from the screen as in `Sees`.
    graphics.BuildFrame(*this, static_cast<float>(width) / height, frame);
    return graphics.capture(frame, width, height);
}

void Camera::OnEnable() {
    Service<Graphics>().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Graphics>().cameras, this);
}
