/*
 * Implements the chained calls that place, size and decorate a UI object. A call changes the
 * object at once and returns the same node, so order matters: later calls overwrite anchors,
 * pivots and sizes set by earlier ones. Placement works on the RectTransform, text calls look for
 * a Text on the object or inside it, and touch calls make sure that there is a graphic to hit.
 */
#include "platform/ui/builder/Node.h"

#include "platform/scene/Time.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui {
namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 0;

    // Turns on from the current rotation, so an angle set with Rotate stays as the starting point.
    void Update() override { transform().Rotate(kForward, degreesPerSecond * Time::RealDelta()); }
};

class Pulser : public Component {
public:
    float amount = 0;

    void Update() override {
        constexpr double kRadiansPerSecond = 5.5;
        // Maps the sine from -1..1 to 0..1, so the scale runs from 1 to 1 + amount and never dips
        // below 1. One beat lasts 2π / 5.5, about 1.14 seconds.
        const double swell = 0.5 + 0.5 * std::sin(Time::RealNow() * kRadiansPerSecond);
        // Replaces the scale each frame, so a value set with Scale does not survive on a pulsing
        // node.
        transform().SetLocalScale(Vec3(1 + amount * swell));
    }
};

/// A size that was asked for wins over the size of the content.
void StopFitting(const Node& node, bool horizontal, bool vertical) {
    if (auto* fitter = node.Object().GetComponent<ContentSizeFitter>()) {
        // Clears just the axis that was given a size; the other keeps following the content. With
        // neither left, the fitter is switched off.
        fitter->horizontal &= !horizontal;
        fitter->vertical &= !vertical;
        fitter->SetEnabled(fitter->horizontal || fitter->vertical);
    }
}

void Stretch(const Node& node, int axis, float lowMargin, float highMargin) {
    RectTransform& rect = node.rect();
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = 1;
    rect.sizeDelta[axis] = -lowMargin - highMargin;
    // The position refers to the pivot, hence the correction. Margins of 20 and 40 with a centred
    // pivot give a size delta of -60 and a position of 20 - 30 = -10. Changing the pivot
    // afterwards would shift the rectangle.
    rect.anchoredPosition[axis] = lowMargin + rect.sizeDelta[axis] * rect.pivot[axis];
    StopFitting(node, axis == 0, axis == 1);
}

} // namespace

Node Node::Named(std::string name) const {
    m_object->name = std::move(name);
    return *this;
}

Node Node::At(Vec2 place, float x, float y) const {
    // CenterAt resets the pivot to the centre, so the pivot has to be set after it.
    CenterAt(place, x, y).rect().pivot = place;
    return *this;
}

Node Node::CenterAt(Vec2 place, float x, float y) const {
    RectTransform& own = rect();
    own.anchorMin = own.anchorMax = place;
    own.pivot = kCenter;
    own.anchoredPosition = {x, y};
    return *this;
}

Node Node::Size(float width, float height) const {
    RectTransform& own = rect();
    // Collapses stretched anchors to their midpoint, 0 and 1 becoming 0.5; otherwise the size
    // would be added to the parent's span. Anchors that already coincide stay put, so Size can
    // follow At.
    own.anchorMin = own.anchorMax = (own.anchorMin + own.anchorMax) / 2.0f;
    own.sizeDelta = {width, height};
    StopFitting(*this, true, true);
    return *this;
}

Node Node::Fill(Edges margins) const {
    return FillWidth(margins.left, margins.right).FillHeight(margins.bottom, margins.top);
}

Node Node::FillWidth(float left, float right) const {
    Stretch(*this, 0, left, right);
    return *this;
}

Node Node::FillHeight(float bottom, float top) const {
    Stretch(*this, 1, bottom, top);
    return *this;
}

Node Node::FitContent(bool horizontal, bool vertical) const {
    auto& fitter = m_object->GetOrAddComponent<ContentSizeFitter>();
    fitter.horizontal = horizontal;
    fitter.vertical = vertical;
    // Needed because an earlier Size or Fill may have switched the fitter off.
    fitter.SetEnabled(true);
    return *this;
}

Node Node::IgnoreLayout() const {
    rect().ignoreLayout = true;
    return *this;
}

Node Node::Rotate(float degrees) const {
    m_object->transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), kForward));
    return *this;
}

Node Node::Scale(float scale) const {
    m_object->transform().SetLocalScale(Vec3(scale));
    return *this;
}

Node Node::Inactive() const {
    m_object->SetActive(false);
    return *this;
}

Node Node::Tint(Color color) const {
    m_object->Get<Graphic>().color = color;
    return *this;
}

Node Node::CatchTouches(bool catches) const {
    // Looks at the object itself and not its children. Without the clear image, Get would fall
    // through to a child's graphic, such as a label, and change that one instead.
    if (!m_object->GetComponent<Graphic>())
        Add<Image>().color = kClear;
    m_object->Get<Graphic>().raycastTarget = catches;
    return *this;
}

Node Node::Align(TextAlign align, VerticalAlign vertical) const {
    TextStyle& style = Get<Text>().style;
    style.align = align;
    style.verticalAlign = vertical;
    return *this;
}

Node Node::Wrap() const {
    Get<Text>().style.wrap = true;
    return *this;
}

Node Node::FontSize(float size) const {
    Get<Text>().style.size = size;
    return *this;
}

Node Node::WithIcon(const std::string& icon) const {
    // Uses the same prefix as WithArt, apart from the text itself, so SetText does not have to
    // repeat the icon.
    Get<Text>().SetPrefix("<icon=" + icon + "> ");
    return *this;
}

Node Node::WithArt(const std::string& art) const {
    Get<Text>().SetPrefix("<sprite=" + Art(art).path + "> ");
    return *this;
}

Node Node::AsBack() const {
    AsButton().isBack = true;
    return *this;
}

Button& Node::AsButton() const {
    // Turns touches back on even if they were switched off before, so CatchTouches(false) must
    // come after OnClick, AsBack or AsButton.
    CatchTouches();
    return m_object->GetOrAddComponent<Button>();
}

Node Node::Spin(float degreesPerSecond) const {
    Add<Spinner>().degreesPerSecond = degreesPerSecond;
    return *this;
}

Node Node::Pulse(float amount) const {
    Add<Pulser>().amount = amount;
    return *this;
}

} // namespace ui
