/*
 * Keeps GL copies of meshes and textures, keyed by address, and brings each up to date when it is
 * bound or drawn. A copy holds a weak reference and a version: an expired reference means a full
 * upload, a different version means the contents changed. Draw calls go through one counter, which
 * decides when a software renderer should start on the queued work. A mesh's faces are ordered by
 * rewriting its index buffer alone, and that order lasts until the mesh changes or the eye has
 * moved far enough.
 */
#include "host/render/Gpu.h"

#include "host/render/FaceOrder.h"
#include "platform/graphics/Texture.h"

namespace host {
namespace {

// Locations 0 to 3 hold the mesh's own vertex data; the three rows of an instance take 4, 5 and 6.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr int kFirstShare = 2000;     ///< Triangles.
constexpr float kFaceOrderRange = 15; ///< Metres that the eye may move before an order is stale.

/// Each returns the bytes it sent.
int64_t UploadWhole(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    // One mip level per pixel: blending two doubles the cost on a software renderer.
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture.Pixels().size_bytes();
}

int64_t UploadRowsWrittenSince(const Texture& texture, uint32_t version) {
    int64_t rows = 0;
    // Sends each run of newer rows in one call. If rows 2, 3 and 5 are newer, 2 and 3 go together
    // and 5 alone. The loop's own step after a run skips the row that ended it, which has just
    // been found unchanged.
    for (int first = 0; first < texture.Height(); ++first) {
        int end = first;
        while (end < texture.Height() && texture.RowVersion(end) > version)
            ++end;
        if (end > first)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RGBA,
                            GL_UNSIGNED_BYTE, &texture.Pixels()[size_t(first) * texture.Width()]);
        rows += end - first;
        first = end;
    }
    return rows * texture.Width() * int64_t{sizeof(PackedColor)};
}

/// Glyphs and icons are added to a page of pictures a few at a time, and a whole row of the page
/// is far larger than what was written in it.
int64_t UploadWrittenSince(const Texture& texture, uint32_t version) {
    const auto written = texture.WrittenSince(version);
    if (!written)
        return UploadRowsWrittenSince(texture, version);
    int64_t pixels = 0;
    // The source is a window into the full picture, so GL must step a whole texture row between
    // lines of the rectangle. It is set back to 0 below, because the other uploads rely on tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    for (const PixelRect& rect : *written) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA,
                        GL_UNSIGNED_BYTE,
                        &texture.Pixels()[size_t(rect.y) * texture.Width() + rect.x]);
        pixels += int64_t{rect.width} * rect.height;
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return pixels * int64_t{sizeof(PackedColor)};
}

} // namespace

Gpu::Gpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_software = name && std::string_view(name).starts_with("llvmpipe");
    glBindVertexArray(m_meshLayout);
    // Advances these attributes once per instance instead of per vertex. The setting belongs to
    // the bound vertex array, so doing it once here serves every mesh.
    for (GLuint row = 0; row < 3; ++row)
        glVertexAttribDivisor(kFirstInstanceAttribute + row, 1);
}

void Gpu::Bind(const std::shared_ptr<Texture>& texture, TextureUnit unit) {
    TextureCopy& copy = m_textures[texture.get()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.pixels);
    // Also true when a new texture has taken the address of one that is gone.
    const bool isNew = copy.source.expired();
    if (isNew || copy.version != texture->Version()) {
        stats.uploadedBytes +=
            isNew ? UploadWhole(*texture) : UploadWrittenSince(*texture, copy.version);
        // Smaller levels are derived from the full one, so even a partial upload has to rebuild
        // them.
        if (texture->mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        // Only now, because the uploads above read the pixels.
        texture->ReleasePixels();
        copy.source = texture;
        copy.version = texture->Version();
    }
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

Gpu::MeshCopy& Gpu::Upload(const std::shared_ptr<const Mesh>& mesh) {
    MeshCopy& copy = m_meshes[mesh.get()];
    // The index buffer binding is part of the vertex array's state, so the array must be bound
    // before the indices are filled, or another array would be changed. It is bound before the
    // early return as well, since callers count on it.
    glBindVertexArray(m_meshLayout);
    const bool isNew = copy.source.expired();
    if (!isNew && copy.version == mesh->Version())
        return copy;
    // The upload below restores the modelled order, so the next OrderFaces must sort again.
    copy.orderedFor.reset();
    copy.source = mesh;
    copy.version = mesh->Version();

    // A mesh that has changed once is expected to change again, so its buffers are then marked for
    // streaming.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices(), usage);
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh->Vertices(), usage);
    stats.uploadedBytes +=
        std::span(mesh->Indices()).size_bytes() + std::span(mesh->Vertices()).size_bytes();
    return copy;
}

bool Gpu::OrderFaces(const std::shared_ptr<const Mesh>& mesh, Vec3 eye) {
    MeshCopy& copy = Upload(mesh);
    // Measured from where the last sort was made, not from the last call, so slow movement adds
    // up: 10 metres keeps the order, 6 more in the same direction makes 16 and sorts again.
    if (copy.orderedFor && glm::distance(*copy.orderedFor, eye) < kFaceOrderRange)
        return false;
    copy.orderedFor = eye;
    const std::vector<uint32_t> indices = IndicesNearToFar(*mesh, eye);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_DYNAMIC_DRAW);
    ++stats.orderedMeshes;
    stats.uploadedBytes += std::span(indices).size_bytes();
    return true;
}

void Gpu::SetInstances(std::span<const Instance> instances) {
    FillBuffer(GL_ARRAY_BUFFER, m_instances, instances, GL_STREAM_DRAW);
}

void Gpu::DrawMesh(const std::shared_ptr<const Mesh>& mesh, SubMesh part, size_t firstInstance,
                   size_t instanceCount) {
    // Uploads only if the mesh has changed since, so an order made by OrderFaces survives until
    // this draw.
    const MeshCopy& copy = Upload(mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // An attribute remembers the buffer bound when it is set, so the vertices had to be bound for
    // the first four and the instances for the rest.
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    // OpenGL ES 3.0 has no first-instance argument for draws, so the start goes into the offset.
    // An instance is 48 bytes: for first instance 2, row 1 begins at 2 * 48 + 16 = 112.
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(kFirstInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                     firstInstance * sizeof(Instance) + row * sizeof(Vec4));
    DrawTriangles(part, instanceCount);
}

void Gpu::DrawTriangles(SubMesh part, size_t instanceCount) {
    // The offset is in bytes, so a first index of 300 becomes 1200.
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)),
                            instanceCount);
    Queued(part.indexCount / 3 * instanceCount);
}

// Draws a single triangle from an array without attributes, so no mesh or buffer is needed.
void Gpu::CoverScreen() {
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Queued(1);
}

void Gpu::Queued(int triangles) {
    stats.triangles += triangles;
    ++stats.drawCalls;
    // Filling pixels takes about twice as long as placing vertices, and the cores wait for each
    // other at the end of every share, so each share is as large as all those before it together.
    if (stats.triangles >= std::max(kFirstShare, 2 * m_handedOver)) {
        m_handedOver = stats.triangles;
        HandOver();
    }
}

void Gpu::HandOver() const {
    if (m_software)
        glFlush();
}

// Both counters restart together, because Queued compares one with the other.
void Gpu::BeginFrame() {
    stats = {};
    m_handedOver = 0;
}

// Erasing an entry deletes its GL objects, so the context must still be current.
void Gpu::DropUnused() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(m_meshes, isGone);
    std::erase_if(m_textures, isGone);
}

} // namespace host
