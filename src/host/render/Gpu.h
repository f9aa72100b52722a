#pragma once

#include "host/render/Renderer.h"
#include "host/render/ShaderLibrary.h"
#include "platform/graphics/Mesh.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace host {

/// The top three rows of a world matrix: what the shaders take for each copy of a mesh.
using Instance = glm::mat3x4;

inline Instance ToInstance(const Mat4& world) {
    return Instance(glm::transpose(world));
}

/// What the passes share: the shaders, the GL copies of meshes and textures, and the draw calls.
class Gpu {
public:
    Gpu();

    ShaderLibrary shaders;
    RenderStats stats;

    void BeginFrame();
    /// A software renderer places vertices on this thread and fills pixels on the others, but only
    /// starts those at a flush. A phone's GPU would pay for each flush, so it gets none.
    void HandOver() const;

    /// Uploads what has changed first. Leaves `kMainUnit` the active unit.
    void Bind(const std::shared_ptr<Texture>& texture, TextureUnit unit = kMainUnit);

    /// Puts the faces of `mesh` in order for `eye`, in its own space, unless they were put in order
    /// for a place near by. True when it did the work.
    bool OrderFaces(const std::shared_ptr<const Mesh>& mesh, Vec3 eye);

    /// Replaces the list that `DrawMesh` picks its copies from.
    void SetInstances(std::span<const Instance> instances);
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, SubMesh part, size_t firstInstance,
                  size_t instanceCount);
    /// Draws from the bound vertex array.
    void DrawTriangles(SubMesh part, size_t instanceCount = 1);
    /// For the shaders that begin with screen.vert.
    void CoverScreen();

    /// Frees the copies of what the game no longer holds.
    void DropUnused();

private:
    template <class Source>
    struct Copy {
        std::weak_ptr<const Source> source;
        uint32_t version = 0;
    };

    struct MeshCopy : Copy<Mesh> {
        GlBuffer vertices;
        GlBuffer indices;
        std::optional<Vec3> orderedFor;
    };

    struct TextureCopy : Copy<Texture> {
        GlTexture pixels;
    };

    /// Brings the copy up to date, and leaves `m_meshLayout` bound.
    MeshCopy& Upload(const std::shared_ptr<const Mesh>& mesh);

    /// Counts work that has been queued, in triangles, and hands it over when there is enough.
    void Queued(int triangles);

    bool m_software = false;
    int m_handedOver = 0; ///< Triangles of this frame.
    std::unordered_map<const Mesh*, MeshCopy> m_meshes;
    std::unordered_map<const Texture*, TextureCopy> m_textures;
    GlBuffer m_instances;
    /// One for all meshes. Mesa lays an array out anew once it has changed a few times, and
    /// compiles the shader again for that, so one to a mesh would stall frames long after a load.
    GlVertexArray m_meshLayout;
    GlVertexArray m_noVertices;
};

} // namespace host
