/*
 * Creates the skeleton of a screen: canvas roots, empty boxes, layout groups and scrolling lists.
 * Box is the base for the nodes below a root, and gives them the RectTransform that the placement
 * calls rely on. Groups stretch over their parent, rows, columns and grids fit their children, and
 * a list combines a stretched view with a grid inside it.
 */
#include "platform/ui/Fitters.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/builder/Widgets.h"

namespace ui {
namespace {

constexpr float kListPadding = 12; ///< Room for the items' outlines and badges inside the clip.

template <class Layout>
Node Arranged(Node parent, const std::string& name, float spacing, Vec2 alignment) {
    // The size of zero is a placeholder, since the fitter takes it from the children. A later Size
    // or Fill ends the fitting on the axes it sets.
    const Node node = Box(parent, name, 0, 0).FitContent();
    Layout& layout = node.Add<Layout>();
    layout.spacing = Vec2(spacing);
    layout.alignment = alignment;
    return node;
}

List ListOf(Node parent, bool horizontal, int lines, float spacing) {
    // The view has no picture, so the clear image added here lets a drag start in the gaps between
    // items too.
    const Node view = Group(parent, "List").CatchTouches();
    view.Add<RectMask>();
    // Anchor and pivot both sit where scrolling begins, so the content grows away from the left
    // edge or the top as items are added.
    const Node content =
        Grid(view, lines, spacing).Named("Content").At(horizontal ? kMidLeft : kTop);
    auto& grid = content.Get<GridLayoutGroup>();
    // Grid has already stored `lines` as the column count. A vertical list leaves the rows at 0,
    // and the count there means columns.
    grid.rows = horizontal ? lines : 0;
    grid.padding = Edges::All(kListPadding);

    auto& scroll = view.Add<ScrollRect>();
    scroll.content = content;
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    // Both nodes are returned because they have different uses: moving the content by hand would
    // interfere with the scrolling.
    return {view, content};
}

} // namespace

Node Root(const std::string& name, int sortOrder, GameObject* parent) {
    const Node root = GameObject::Create(name, parent);
    // Must be there before Fill, which looks up the RectTransform to set its anchors.
    root.Add<RectTransform>();
    root.Add<CanvasScaler>();
    root.Add<Canvas>().sortOrder = sortOrder;
    return root.Fill();
}

Node Box(Node parent, const std::string& name, float width, float height) {
    const Node box = parent.Object().CreateChild(name);
    box.Add<RectTransform>().sizeDelta = {width, height};
    return box;
}

Node Group(Node parent, const std::string& name) {
    // Fill replaces the zero size by anchors at both ends, so the group follows its parent when
    // that is resized.
    return Box(parent, name, 0, 0).Fill();
}

Node Safe(Node parent) {
    const Node safe = Group(parent, "SafeArea");
    safe.Add<SafeArea>();
    return safe;
}

Node Row(Node parent, float spacing, Vec2 alignment) {
    return Arranged<HorizontalLayoutGroup>(parent, "Row", spacing, alignment);
}

Node Column(Node parent, float spacing, Vec2 alignment) {
    return Arranged<VerticalLayoutGroup>(parent, "Column", spacing, alignment);
}

Node Grid(Node parent, int columns, float spacing) {
    const Node grid = Arranged<GridLayoutGroup>(parent, "Grid", spacing, kCenter);
    grid.Get<GridLayoutGroup>().columns = columns;
    return grid;
}

List HorizontalList(Node parent, int rows, float spacing) {
    return ListOf(parent, true, rows, spacing);
}

List VerticalList(Node parent, int columns, float spacing) {
    return ListOf(parent, false, columns, spacing);
}

} // namespace ui
