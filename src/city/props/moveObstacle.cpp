/*
 * Turns the object a little each frame, scaled by the frame time so that the speed is the same at
 * any frame rate: at 5, a full turn takes 72 seconds.
 */
#include "city/props/moveObstacle.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void moveObstacle::Update() {
    transform().Rotate(kUp, speed * Time::Delta());
}
