#pragma once

#include "platform/ui/RectTransform.h"

/// A component that sizes or places rectangles in the layout phase, children before parents.
class LayoutController : public UIComponent {
public:
    virtual void ApplyLayout() = 0;
};

/// Lays out `root` and its active descendants now, without waiting for the layout phase.
void RebuildLayout(RectTransform& root);

/// Places its active children, which keep their own sizes, and anchors them at its top left. It
/// does so again only when it is enabled or when the children or the sizes change.
class LayoutGroup : public LayoutController {
public:
    Edges padding;
    Vec2 spacing{0};
    Vec2 alignment{0.5f}; ///< Where the children gather: (0, 1) is the top left.

    /// The room that the children need, with the padding.
    Vec2 PreferredSize() const;
    /// Places the children even when nothing has changed.
    void Arrange();

    void OnEnable() override { m_stale = true; }
    void ApplyLayout() override;

protected:
    /// The size of a block and its children's top left corners, measured right and down.
    struct Block {
        Vec2 size{0};
        std::vector<Vec2> corners;
    };

    virtual Block Pack(const std::vector<Vec2>& sizes) const = 0;
    /// One after another along axis 0 (x) or 1 (y).
    Block PackInLine(const std::vector<Vec2>& sizes, int axis) const;

private:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> Items() const;
    Block PackItems(const std::vector<Item>& items) const;

    std::vector<Item> m_arrangedFor;
    Vec2 m_arrangedSize{0};
    Vec2 m_blockSize{0};
    bool m_stale = true;
};

class HorizontalLayoutGroup : public LayoutGroup {
    Block Pack(const std::vector<Vec2>& sizes) const override { return PackInLine(sizes, 0); }
};

class VerticalLayoutGroup : public LayoutGroup {
    Block Pack(const std::vector<Vec2>& sizes) const override { return PackInLine(sizes, 1); }
};

/// Equal cells as big as the biggest child, filled row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    int columns = 1;
    int rows = 0; ///< Above 0 it replaces `columns`, and the cells fill column by column.

private:
    Block Pack(const std::vector<Vec2>& sizes) const override;
};
