#pragma once

#include "platform/scene/Component.h"

class FrameBuilder;

/// A component that puts something into the 3D picture while it is enabled.
class Drawable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what it shows to the frame. Only called for frames that are drawn, so it must not
    /// change anything that the game reads.
    virtual void Submit(FrameBuilder& frame) = 0;

private:
    friend class Graphics;

    size_t m_slot = 0;
};
