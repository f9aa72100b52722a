#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/builder/Theme.h"

namespace ui {

/// Places in a rectangle, for anchors, pivots and alignment.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A UI object while a screen is being built. Each call returns the node, and it converts to a
/// reference to its object or to any component on it or inside it:
///
///     pause.btnResume = ui::TextButton(window, "RESUME").At(ui::kBottom, 0, 60)
///                           .OnClick(pause, &UIPause::ClickContinue);
class Node {
public:
    Node(GameObject& object) : m_object(&object) {}

    GameObject& Object() const { return *m_object; }
    operator GameObject&() const { return *m_object; }
    RectTransform& rect() const { return Get<RectTransform>(); }

    /// The first `T` on it or inside it, such as the text of a button. Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* own = m_object->GetComponent<T>())
            return *own;
        return *Ref<T>(m_object->GetComponentInChildren<T>());
    }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, GameObject>)
            return m_object;
        else
            return Get<T>();
    }

    template <class T>
    T& Add() const {
        return m_object->AddComponent<T>();
    }

    /// The first descendant of that name.
    Node operator[](std::string_view name) const { return m_object->Require(name); }

    Node Named(std::string name) const;
    /// Pins the same place of it and of its parent together, `x` right and `y` up from there.
    Node At(Vec2 place, float x = 0, float y = 0) const;
    /// Puts its centre `x` right and `y` up from a place of its parent.
    Node CenterAt(Vec2 place, float x = 0, float y = 0) const;
    Node Size(float width, float height) const;
    Node Size(float side) const { return Size(side, side); }
    /// Stretches it over its parent, less the margins.
    Node Fill(float margin = 0) const { return Fill(Edges::All(margin)); }
    Node Fill(Edges margins) const;
    /// Stretches it along one axis only; call it after `At` and `Size`.
    Node FillWidth(float left = 0, float right = 0) const;
    Node FillHeight(float bottom = 0, float top = 0) const;
    /// Sizes it to its text or its layout group, whenever they change.
    Node FitContent(bool horizontal = true, bool vertical = true) const;
    Node IgnoreLayout() const;
    /// Anticlockwise, in degrees.
    Node Rotate(float degrees) const;
    Node Scale(float scale) const;
    Node Inactive() const;

    /// These two act on its own graphic.
    Node Tint(Color color) const;
    Node CatchTouches(bool catches = true) const;

    /// These act on its text.
    Node Align(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle) const;
    Node Wrap() const;
    Node FontSize(float size) const;
    /// Shows a glyph of the icon font, or a sprite, in front of whatever text is set.
    Node WithIcon(const std::string& icon) const;
    Node WithArt(const std::string& art) const;

    /// Makes it a button when it is not one yet. `handler` is a method of `owner`, or a function.
    template <class Owner, class Handler>
    Node OnClick(Owner&& owner, Handler handler) const {
        AsButton().onClick.Add(owner, handler);
        return *this;
    }
    /// Lets the Back key press it.
    Node AsBack() const;
    Button& AsButton() const;

    /// Endless ornaments on real time, which run while it is active.
    Node Spin(float degreesPerSecond = -20) const;
    Node Pulse(float amount = 0.05f) const;

private:
    GameObject* m_object;
};

} // namespace ui
