#pragma once

#include "platform/scene/Component.h"

class AiDriver;
class VehicleController;

/// Turns a police car of the traffic into a chaser, and back.
class PoliceCarAI : public Component {
public:
    Ref<VehicleController> carControllerV3;
    Ref<AiDriver> aiCarController;
    Ref<GameObject> controllerWheels; ///< The wheels that the vehicle controller drives.
    Ref<GameObject> normalModel, policeModel;
    Ref<GameObject> wheelNormal, wheelPolice;
    bool policeOn = false;

    /// Does nothing when it is already chasing, or when as many chase as there are stars.
    void ActivePoliceCar();
    void DeactivePoliceCar();
    Routine OffNormalAi();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetChasing(bool chasing);

    RoutineHandle m_activation;
};
