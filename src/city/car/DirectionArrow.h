#pragma once

#include "platform/scene/Component.h"

/// The arrow above the car that points to the next stop of a taxi or time-trial mission.
class DirectionArrow : public Component {
public:
    void GetDirRada();
    void GetDirShipper();

private:
    void TurnToward(const Transform& target);
};
