/*
 * Arranges the children of a rectangle in lines or grids and runs the layout controllers of a
 * whole tree. RebuildLayout goes depth first, because a parent is measured from sizes that its
 * children must have settled. A group keeps a snapshot of its children and their sizes, which
 * tells both ApplyLayout and PreferredSize whether the last packing still holds.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"

void RebuildLayout(RectTransform& root) {
    for (const auto& child : root.gameObject().Children())
        if (child->IsActiveSelf() && !child->IsDoomed())
            if (auto* rect = child->GetComponent<RectTransform>())
                RebuildLayout(*rect);
    for (const Ref<LayoutController>& layout : root.roles().layouts)
        if (layout && layout->IsEnabled())
            layout->ApplyLayout();
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (const auto& child : gameObject().Children()) {
        auto* rect = child->IsActiveSelf() && !child->IsDoomed()
                         ? child->GetComponent<RectTransform>()
                         : nullptr;
        if (rect && !rect->ignoreLayout)
            items.push_back({rect, rect->Size()});
    }
    return items;
}

LayoutGroup::Block LayoutGroup::PackItems(const std::vector<Item>& items) const {
    std::vector<Vec2> sizes;
    for (const Item& item : items)
        sizes.push_back(item.size);
    // Pack never gets an empty list, for which PackInLine would take one spacing off a size of
    // zero.
    return sizes.empty() ? Block{} : Pack(sizes);
}

Vec2 LayoutGroup::PreferredSize() const {
    const std::vector<Item> items = Items();
    return (items == m_arrangedFor ? m_blockSize : PackItems(items).size) + padding.Total();
}

void LayoutGroup::ApplyLayout() {
    // Spacing, padding and alignment are not compared, so a change to them alone shows only after
    // Arrange or the next enabling.
    if (m_stale || rectTransform().Size() != m_arrangedSize || Items() != m_arrangedFor)
        Arrange();
}

void LayoutGroup::Arrange() {
    m_arrangedFor = Items();
    m_arrangedSize = rectTransform().Size();
    m_stale = false;
    const Block block = PackItems(m_arrangedFor);
    m_blockSize = block.size;

    const Vec2 spare = m_arrangedSize - padding.Total() - block.size;
    // Alignment counts y upwards and blocks count it downwards, hence the flip. A spare of (100,
    // 40) at alignment (0.5, 0.5) starts the block 50 right and 20 down from the padding.
    const Vec2 origin =
        Vec2(padding.left, padding.top) + spare * Vec2(alignment.x, 1 - alignment.y);
    for (size_t i = 0; i < block.corners.size(); ++i) {
        RectTransform& child = *m_arrangedFor[i].rect;
        const Vec2 size = m_arrangedFor[i].size;
        const Vec2 corner = origin + block.corners[i];
        // With both anchors at one point, `sizeDelta` is the size itself. A stretched child is
        // thus fixed at the size it had, and the next Items() still matches the snapshot.
        child.anchorMin = child.anchorMax = {0, 1};
        child.sizeDelta = size;
        child.anchoredPosition = Vec2(corner.x, -corner.y - size.y) + size * child.pivot;
    }
}

LayoutGroup::Block LayoutGroup::PackInLine(const std::vector<Vec2>& sizes, int axis) const {
    const int across = 1 - axis;
    const float share = across == 0 ? alignment.x : 1 - alignment.y;
    Block block;
    for (const Vec2& size : sizes)
        block.size[across] = glm::max(block.size[across], size[across]);
    for (const Vec2& size : sizes) {
        Vec2& corner = block.corners.emplace_back();
        corner[axis] = block.size[axis];
        corner[across] = (block.size[across] - size[across]) * share;
        block.size[axis] += size[axis] + spacing[axis];
    }
    // The last child added a gap too: 30 and 50 with a spacing of 10 reach 100, and the block is
    // 90.
    block.size[axis] -= spacing[axis];
    return block;
}

LayoutGroup::Block GridLayoutGroup::Pack(const std::vector<Vec2>& sizes) const {
    Vec2 cell{0};
    for (const Vec2& size : sizes)
        cell = glm::max(cell, size);

    const size_t perLine = glm::max(rows > 0 ? rows : columns, 1);
    Block block;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // With 2 columns the fifth child gets place (0, 2); with 2 rows it gets (2, 0).
        const Vec2 place =
            rows > 0 ? Vec2(i / perLine, i % perLine) : Vec2(i % perLine, i / perLine);
        const Vec2 corner = place * (cell + spacing);
        block.corners.push_back(corner + (cell - sizes[i]) / 2.0f);
        block.size = glm::max(block.size, corner + cell);
    }
    return block;
}
