#pragma once

#include <string>

namespace bake {

class Model;

/// The bytes of a binary glTF file. Vertices are welded and colours made linear on the way.
std::string EncodeGlb(const Model& model);

} // namespace bake
