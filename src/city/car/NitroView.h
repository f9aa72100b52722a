#pragma once

/// What nitro does to the picture: a wider, shaking view, speed lines and colour fringes.
namespace NitroView {

void Begin();
/// Leaves the chase camera with these fields of view, in degrees.
void End(float minFieldOfView, float maxFieldOfView);
void StopShake();

} // namespace NitroView
