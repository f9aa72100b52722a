#pragma once

namespace scenes {

/// The showroom with its cameras and effects. Its screens are on the UI root.
void BuildGarageScene();

} // namespace scenes
