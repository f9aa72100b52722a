#pragma once

#include "platform/graphics/Mesh.h"

namespace host {

/// The indices of `mesh` with the faces of each sub-mesh in the order in which they hide each other
/// from `eye`, which is in the mesh's space. A block of houses is one mesh, and in the order it was
/// modelled half of what is shaded would be painted over.
std::vector<uint32_t> IndicesNearToFar(const Mesh& mesh, Vec3 eye);

} // namespace host
