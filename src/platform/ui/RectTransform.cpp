/*
 * Works out sizes and places from anchors, pivot and offsets, and caches which UI components share
 * the object. Size and ToScreen climb through the parents to the root, where a canvas supplies the
 * screen's size and scale; RectIn and ToParent do a single step for callers that already hold the
 * parent's rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

Vec2 RectTransform::Size() const {
    // Anchors at one point span nothing, so the climb can stop here. Anchors from 0 to 1 with a
    // `sizeDelta` of -20 give 280 in a parent of 300.
    if (const RectTransform* parent = Parent())
        return anchorMin == anchorMax ? sizeDelta : RectIn(parent->LocalRect()).Size();
    const Ref<Canvas>& canvas = roles().canvas;
    return canvas ? Service<Screen>().Size() / canvas->ScaleFactor() : sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Undoes OffsetMin and OffsetMax: offsets of 10 and -10 at pivot 0.5 give a `sizeDelta` of -20
    // and a position of 0.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

RectTransform* RectTransform::Parent() const {
    const GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Affine RectTransform::ToScreen() const {
    if (const RectTransform* parent = Parent())
        return parent->ToScreen() * ToParent(parent->LocalRect());
    const Ref<Canvas>& canvas = roles().canvas;
    if (!canvas)
        return ToParent({});
    // Size() divided the screen by the scale factor, so this maps the root's rectangle exactly
    // onto the screen; its own anchors and Transform play no part.
    return {glm::mat2(canvas->ScaleFactor()), Service<Screen>().Size() * pivot};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    return RectOfSize(parent.Size() * (anchorMax - anchorMin) + sizeDelta);
}

Affine RectTransform::ToParent(const Rect& parent) const {
    const Transform& own = transform();
    const glm::mat3 turn = glm::mat3_cast(own.LocalRotation());
    const Vec2 anchor = parent.PointAt(glm::mix(anchorMin, anchorMax, pivot));
    // Dropping z flattens the turn: a yaw of 60 degrees halves the width, and one of 180 mirrors
    // it.
    return {{Vec2(turn[0]) * own.LocalScale().x, Vec2(turn[1]) * own.LocalScale().y},
            anchor + anchoredPosition + Vec2(own.LocalPosition())};
}

const RectTransform::Roles& RectTransform::roles() const {
    const GameObject& object = gameObject();
    const auto& components = object.Components();
    // The list holds at least this component, so `back()` is valid. The same count and last
    // component mean that the cached roles still stand.
    if (components.size() == m_componentCount && m_lastComponent == components.back().get())
        return m_roles;

    m_componentCount = components.size();
    m_lastComponent = components.back().get();
    m_roles = {object.GetComponent<Canvas>(), object.GetComponent<CanvasGroup>(),
               object.GetComponent<Control>(), object.GetComponent<Graphic>(),
               object.GetComponent<RectMask>()};
    for (const auto& component : components)
        if (auto* layout = dynamic_cast<LayoutController*>(component.get()))
            m_roles.layouts.emplace_back(layout);
    // A group places its children in the size that a fitter has just given it.
    std::stable_partition(m_roles.layouts.begin(), m_roles.layouts.end(),
                          [](const Ref<LayoutController>& layout) {
                              return !dynamic_cast<LayoutGroup*>(layout.Get());
                          });
    return m_roles;
}

RectTransform& UIComponent::rectTransform() const {
    if (!m_rectTransform)
        m_rectTransform = gameObject().GetComponent<RectTransform>();
    return *m_rectTransform;
}
