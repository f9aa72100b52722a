#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace tinygltf {
class Model;
}

/// A typed array inside a glTF buffer. Throws std::out_of_range when it does not fit in there.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& gltf, int index);

    size_t Count() const { return m_count; }
    /// Integers are scaled to 0..1, or -1..1 when signed. Components left out are 1.
    Vec4 Vector(size_t element) const;
    uint32_t Index(size_t element) const { return Integer(m_data + element * m_stride); }

private:
    uint32_t Integer(const uint8_t* bytes) const;

    const uint8_t* m_data = nullptr;
    size_t m_count = 0;
    size_t m_stride = 0;
    int m_components = 0;
    int m_componentSize = 0;
    bool m_isFloat = false;
    bool m_isSigned = false;
};
