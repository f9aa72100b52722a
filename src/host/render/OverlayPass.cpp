/*
 * Uploads the whole draw list once, then draws its batches in list order, each cut to its own clip
 * rectangle and blended over what the bound framebuffer holds.
 */
#include "host/render/OverlayPass.h"

#include "platform/graphics/DrawList2D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace host {

void OverlayPass::Draw(Gpu& gpu, const DrawList2D& list, int width, int height, Opacity opacity) {
    if (list.Batches().empty())
        return;
    // The vertex array is bound first, as it records the index buffer and the attributes that are
    // set after it.
    glBindVertexArray(m_layout);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices, list.Indices(), GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, m_vertices, list.Vertices(), GL_STREAM_DRAW);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, sdf));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, color));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // When opacity is kept, two layers of alpha 0.5 over clear give 0.5 and then 0.5 + 0.5 * 0.5 =
    // 0.75. Otherwise the factors zero and one leave the framebuffer's alpha as it was.
    if (opacity == kKeepsOpacity)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    const Vec2 screen(width, height);
    const Mat4 toTarget = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    for (const DrawList2D::Batch& batch : list.Batches()) {
        // `max` is clamped from `min` upwards, so a clip outside the screen gives an empty box and
        // not a negative size, which glScissor rejects.
        const glm::ivec2 min = glm::round(glm::clamp(batch.clip.min, Vec2(0), screen));
        const glm::ivec2 max = glm::round(glm::clamp(batch.clip.max, Vec2(min), screen));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        const Program& program = gpu.shaders.Use(Shader::Overlay, batch.texture ? kTexture : 0u);
        glUniformMatrix4fv(program.toTarget, 1, GL_FALSE, glm::value_ptr(toTarget));
        if (batch.texture)
            gpu.Bind(batch.texture);
        gpu.DrawTriangles({batch.firstIndex, batch.indexCount});
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace host
