#pragma once

namespace scenes {

/// Builds "BigCity": the free city, in which every mission is played as well.
void BuildCityScene();

} // namespace scenes
