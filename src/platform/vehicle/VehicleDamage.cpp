/*
 * Turns a wheel or a body panel into a loose rigid body that tumbles away from its vehicle.
 * `DetachWheel` and `BreakOff` first mark the piece as gone, then give it a collider and pass it
 * to `ThrowOff`, which unparents it and sets it moving. The `Debris` component added there ends
 * its time on the road and ties its life to the vehicle's.
 */
#include "platform/vehicle/VehicleDamage.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

#include <glm/gtc/constants.hpp>

namespace {

constexpr float kDebrisSeconds = 7;
constexpr float kDebrisMass = 15;
constexpr float kWreckFriction = 0.8f;

/// A piece that has come off a vehicle. After a while it goes back to the vehicle, hidden, so that
/// references to it hold for exactly as long as the vehicle does.
class Debris : public Component {
public:
    explicit Debris(GameObject& vehicle) : m_vehicle(vehicle) {}

    void Start() override {
        CallLater(kDebrisSeconds, [this] {
            gameObject().SetActive(false);
            if (m_vehicle)
                gameObject().SetParent(m_vehicle.Get());
        });
    }

    // A loose piece has no parent whose end would take it along, so it watches the vehicle itself.
    void Update() override {
        if (!m_vehicle)
            Destroy(gameObject());
    }

private:
    Ref<GameObject> m_vehicle;
};

/// Frees `piece` and throws it up and away from the middle of the vehicle.
void ThrowOff(GameObject& piece, Vec3 middleOfPiece, RigidBody& vehicle) {
    const Vec3 offset = middleOfPiece - vehicle.WorldCenterOfMass();
    // Height is left out to keep `outward` level; a piece straight above the centre of mass has no
    // such direction and goes right.
    const Vec3 outward = NormalizeOr({offset.x, 0, offset.z}, kRight);
    piece.SetParent(nullptr, true);
    piece.layer = PhysicsLayer::kDebris;
    piece.AddComponent<Debris>(vehicle.gameObject());

    auto& body = piece.AddComponent<RigidBody>();
    body.SetMass(kDebrisMass);
    // From a car at 20 m/s, a piece keeps 16 m/s and gains 2 outward and 3 up.
    body.SetVelocity(vehicle.Velocity() * 0.8f + outward * 2.0f + kUp * 3.0f);
    body.SetAngularVelocity(glm::cross(kUp, outward) * 5.0f + kUp * 2.0f);
}

std::vector<Vec3> TyrePoints(float radius) {
    constexpr int kSides = 12;
    std::vector<Vec3> points;
    for (int i = 0; i < kSides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
        for (const float side : {-0.35f, 0.35f})
            points.push_back(Vec3(side, std::sin(angle), std::cos(angle)) * radius);
    }
    return points;
}

} // namespace

void VehicleDamage::DetachWheel(WheelCollider& wheel) {
    if (std::exchange(wheel.detached, true))
        return;
    wheel.contact = {};
    RigidBody& vehicle = carController->rigidBody();
    vehicle.SetFriction(kWreckFriction);
    if (!wheel.model)
        return;
    const Transform& model = wheel.model->transform();
    // The points are in the model's own space, so its scale is divided out: 0.33 m at a scale of
    // 0.5 becomes 0.66. A mirrored model can have a negative scale, hence `abs`.
    wheel.model->AddComponent<HullCollider>().points =
        TyrePoints(wheel.radius / std::abs(model.WorldScale().y));
    ThrowOff(*wheel.model, model.Position(), vehicle);
}

void DetachablePart::BreakOff() {
    auto* vehicle = gameObject().GetComponentInParent<RigidBody>();
    // The flag keeps a second call from adding another collider and body.
    if (std::exchange(m_brokenOff, true) || !vehicle)
        return;
    auto& box = gameObject().AddComponent<BoxCollider>();
    box.center = center;
    box.size = glm::max(size, Vec3(0.1f));
    ThrowOff(gameObject(), transform().TransformPoint(center), *vehicle);
}
