/*
 * Draws a unit square, made at the first draw, stretched and turned to suit the sprite. Texture
 * and color are copied into the material at each draw, so changes to them show in the next frame.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/FrameBuilder.h"
#include "platform/graphics/QuadBuilder.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

void SpriteRenderer::Submit(FrameBuilder& frame) {
    if (!m_mesh) {
        QuadBuilder quads;
        quads.AddPicture(Vec3(0), {0.5f, 0, 0}, {0, 0.5f, 0}, kWhite);
        m_mesh = std::make_shared<Mesh>();
        quads.MoveInto(*m_mesh);
        m_material.shading = Shading::Unlit;
        m_material.blend = BlendMode::Blend;
        m_material.doubleSided = true;
    }
    m_material.texture = texture;
    m_material.color = color;

    const Transform& pose = transform();
    // The half turn brings the picture's +Z side round to the camera.
    const Quat facing =
        billboard ? frame.CameraRotation() * FromEuler({0, 180, 0}) : pose.Rotation();
    const Mat4 world = glm::scale(glm::translate(Mat4(1), pose.Position()) * glm::mat4_cast(facing),
                                  pose.WorldScale() * Vec3(size, 1));
    frame.AddIfSeen(m_mesh, m_material, world);
}
