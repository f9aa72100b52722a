#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class VehicleController;
class WheelCollider;

/// Takes a vehicle's wheels off.
class VehicleDamage {
public:
    Ref<VehicleController> carController;

    /// The wheel rolls away and no longer carries the vehicle. Asking again does nothing.
    void DetachWheel(WheelCollider& wheel);
};

/// A body panel that can come off.
class DetachablePart : public Component {
public:
    Vec3 center{0}; ///< Of the box it tumbles as, in its object's own space.
    Vec3 size{1, 0.2f, 0.4f};

    /// Throws it clear of the vehicle; it is hidden a few seconds later. Asking again does nothing.
    void BreakOff();
    bool IsBrokenOff() const { return m_brokenOff; }

private:
    bool m_brokenOff = false;
};
