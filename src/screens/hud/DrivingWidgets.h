#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DrivingControls.h"

class CanvasGroup;
class Image;

/// The on-screen driving controls. They write to `DrivingControls`, which the car reads.

/// A pedal or a steering button: held for as long as any finger is on it.
class HoldControl : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool DrivingControls::OnScreen::*control = nullptr;

    void OnPointerDown(const PointerEvent&) override { SetFingers(m_fingers + 1); }
    void OnPointerUp(const PointerEvent&) override { SetFingers(m_fingers - 1); }
    void OnDisable() override { SetFingers(0); }

private:
    void SetFingers(int count);

    int m_fingers = 0;
};

/// A wheel that a finger turns and that centres itself when let go.
class SteeringWheel : public UIComponent,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public DragHandler {
public:
    Ref<Transform> picture;
    float fullLock = 100; ///< Degrees.

    void OnPointerDown(const PointerEvent&) override { m_held = true; }
    void OnPointerUp(const PointerEvent&) override { m_held = false; }
    void OnDrag(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { Turn(0); }

private:
    void Turn(float clockwiseDegrees);

    float m_angle = 0;
    bool m_held = false;
};

/// Dragging over it looks around the car.
class LookAround : public UIComponent, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;
};

/// Shows the steering controls of the chosen mode. While it is hidden with the HUD, the keys and
/// the tilt sensor are ignored as well.
class SteeringLayout : public Component {
public:
    Ref<GameObject> buttons;
    Ref<GameObject> wheel;
    Ref<CanvasGroup> hud;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

/// Sweeps an arc with the engine's revs.
class RevCounter : public Component {
public:
    Ref<Image> arc;

    void LateUpdate() override;
};
