/*
 * Reads the elements of a glTF accessor straight from the model's buffer. The constructor checks
 * the type and the extent once, so Vector and Index rely on the caller to keep `element` below
 * Count(). The data is not copied, so the glTF model must outlive the accessor.
 */
#include "platform/graphics/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

GltfAccessor::GltfAccessor(const tinygltf::Model& gltf, int index) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const std::vector<uint8_t>& buffer = gltf.buffers.at(view.buffer).data;
    m_count = accessor.count;
    m_components = tinygltf::GetNumComponentsInType(accessor.type);
    m_componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    m_isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    m_isSigned = accessor.componentType == TINYGLTF_COMPONENT_TYPE_BYTE ||
                 accessor.componentType == TINYGLTF_COMPONENT_TYPE_SHORT;
    const int stride = accessor.ByteStride(view);
    // Vector fills a Vec4 and Integer a uint32_t, so larger matrices and doubles have no room.
    if (stride <= 0 || m_components > 4 || m_componentSize > 4)
        throw std::out_of_range("an accessor has an unsupported type");
    m_stride = stride;

    const size_t start = view.byteOffset + accessor.byteOffset;
    // The three values are compared singly first, so that huge ones cannot wrap the sum. The last
    // element needs only its own bytes, not a full stride: 3 elements of 12 bytes, 16 apart, fit
    // in 44.
    if (std::max({view.byteOffset, accessor.byteOffset, m_count}) > buffer.size() ||
        start + m_count * m_stride + m_components * m_componentSize > buffer.size() + m_stride)
        throw std::out_of_range("an accessor runs past its buffer");
    m_data = buffer.data() + start;
}

Vec4 GltfAccessor::Vector(size_t element) const {
    const uint8_t* bytes = m_data + element * m_stride;
    Vec4 value(1);
    if (m_isFloat) {
        std::memcpy(&value.x, bytes, m_components * sizeof(float));
        // A NaN or infinity in one component carries into the sum.
        if (!std::isfinite(value.x + value.y + value.z + value.w))
            throw std::out_of_range("an accessor holds something that is not a number");
        return value;
    }
    const float span = m_componentSize == 1 ? 256.0f : 65536.0f;
    const float largest = (m_isSigned ? span / 2 : span) - 1;
    for (int i = 0; i < m_components; ++i) {
        const auto stored = static_cast<float>(Integer(bytes + i * m_componentSize));
        // Integer returns unsigned bits, so a signed byte of 255 is above 127 and becomes -1/127.
        value[i] = (stored > largest ? stored - span : stored) / largest;
    }
    return value;
}

uint32_t GltfAccessor::Integer(const uint8_t* bytes) const {
    uint32_t value = 0;
    for (int i = 0; i < m_componentSize; ++i)
        value |= uint32_t{bytes[i]} << (8 * i);
    return value;
}
