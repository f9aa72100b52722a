/*
 * Averages real frame time, moving a tenth of the way toward each new frame, and prints its
 * inverse rounded up.
 */
#include "screens/hud/showFPS.h"

#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

void showFPS::Update() {
    deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
    if (deltaTime > 0)
        txtFPS->SetText(fmt::format("FPS: {}", std::ceil(1 / deltaTime)));
}
