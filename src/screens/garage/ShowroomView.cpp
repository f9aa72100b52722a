/*
 * Places a camera round the car so that an extent in metres fits a UI rectangle in pixels. `Read`
 * supplies the numbers, `OnEnable` returns to the home angles, `Orbit` changes them, and
 * `LateUpdate` works out the position anew each frame, so changes of screen or frame size are
 * followed.
 */
#include "screens/garage/ShowroomView.h"

#include "platform/core/Content.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "screens/garage/GaraManager.h"

namespace {

constexpr float kDegreesPerScreen = 170;
constexpr float kLowest = 2;
constexpr float kHighest = 40;
constexpr float kSmallestFrame = 0.1f; ///< Of the screen, so that a sliver of a window still works.

} // namespace

void ShowroomView::Read(const Content& tuning) {
    m_home = {tuning["yaw"].Float(), tuning["elevation"].Float()};
    // The default sways by 0 degrees over 1 second; the period must not be 0, since `LateUpdate`
    // divides by it.
    m_sway = tuning["sway"].Or(Vec2(0, 1));
    m_extent = tuning["extent"].AsVec2();
    m_centre = tuning["centre"].Or(Vec3(0));
    m_onWheel = tuning["onWheel"].Or(false);
    m_reach = tuning["reach"].Float();
    camera->fieldOfView = tuning["fov"].Float();
    camera->blendSeconds = tuning["blend"].Float();
}

void ShowroomView::Orbit(Vec2 drag) {
    // A drag of half a screen height turns the view by 85 degrees. Only elevation is limited; yaw
    // may run all the way round.
    m_angles -= drag * kDegreesPerScreen;
    m_angles.y = glm::clamp(m_angles.y, kLowest, kHighest);
}

void ShowroomView::OnEnable() {
    m_angles = m_home;
    m_time = 0;
}

Vec3 ShowroomView::Subject() const {
    const GaraManager& garage = *GaraManager::Instance;
    if (m_onWheel && garage.car)
        return garage.car->Get<VehicleController>().wheels.at(0)->transform().Position() + m_centre;
    return garage.carSpot->Position() + m_centre;
}

void ShowroomView::LateUpdate() {
    m_time += Time::RealDelta();
    const float sway = m_sway.x * std::sin(glm::two_pi<float>() * m_time / m_sway.y);
    // The half turn makes the camera look back at the car, so that yaw 0 stands before its nose.
    const Quat facing = FromEuler({m_angles.y, m_angles.x + sway + 180, 0});

    // Screen measures become slopes: metres across for each metre from the camera.
    const Vec2 screen = Service<Screen>().Size();
    // At a 60 degree field of view and 1000 pixels of height, this is about 0.00115 per pixel.
    const float slopePerPixel = 2 * std::tan(glm::radians(camera->fieldOfView) / 2) / screen.y;
    const Rect room = frame->ScreenRect();
    const Vec2 span = glm::max(room.max - room.min, screen * kSmallestFrame) * slopePerPixel;
    const Vec2 offCentre = (room.min + room.max - screen) / 2.0f * slopePerPixel;

    // The tighter side decides. An extent of 4 by 2 with a span of 1 by 0.8 asks for 4 and 2.5
    // metres, so 4 is taken, unless `m_reach` is shorter.
    const float distance = std::min(std::max(m_extent.x / span.x, m_extent.y / span.y), m_reach);
    const Vec3 eye = Subject() - facing * kForward * distance;
    // The aim moves against the frame's offset: for a frame right of the middle it goes left,
    // which puts the subject on the right.
    const Vec3 aim = Subject() - facing * (kRight * offCentre.x + kUp * offCentre.y) * distance;
    transform().SetPosition(eye);
    // The offset counts from the `lookAt` target, so that position is taken off.
    camera->lookOffset = aim - camera->lookAt->Position();
}
