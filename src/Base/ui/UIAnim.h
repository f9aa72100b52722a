#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/storage/EnumNames.h"
#include "platform/tween/Ease.h"

class CanvasGroup;
class RectTransform;
class Tween;

enum class UIAnimStatus { IsHide, IsShowing, IsHiding, IsShow };
constexpr EnumNames NamesOf(UIAnimStatus) {
    return {"UIAnimStatus", "IsHide IsShowing IsHiding IsShow"};
}

enum class NavigationType { None, Screen, Popup };
enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition {
    ParentPosition,
    TopScreenEdge,
    RightScreenEdge,
    BottomScreenEdge,
    LeftScreenEdge
};

/// Shows and hides a panel, on real time. With an opacity group it fades both ways, without one it
/// slides. A panel is placed active in its scene and hides itself when it first runs.
class UIAnim : public Component {
public:
    using Action = std::function<void()>;
    using OnStatusChangedDelegate = Event<UIAnimStatus>::Handler;

    /// A screen will not start to show while another screen is appearing; popups likewise.
    NavigationType navigation = NavigationType::None;
    bool playWithParent = true;
    bool playAnimAtStart = false;
    Event<UIAnimStatus> OnAnimStatusChanged;

    AnimType animationIn = AnimType::SlideIn;
    Ease easeIn = Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge; ///< A fading panel stays there.
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;
    Event<> onShowStart;
    Event<> onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    Ease easeOut = Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;
    Event<> onHideCompleted;

    UIAnimStatus status() const { return _status; }
    void SetStatus(UIAnimStatus status);
    bool isAnimation() const;

    /// Refused, with a warning, unless the panel is hidden and none of its kind is appearing.
    void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {},
              Action onHidden = {});
    /// Its controls stop answering at once, so a second tap cannot repeat what the first did.
    void Hide(Action onCompleted = {}, bool force = false);
    void SetShow() { Show(); }
    void SetHide(bool force) { Hide({}, force); }
    /// From `Hide` to the end of its animation. The status cannot tell: a hide that cuts a show
    /// short leaves it at `IsShow` until the end.
    bool isHiding();
    /// Brings a hide that is under way to its end at once, with all its completion steps.
    void FinishHide();
    /// Up, on its way up, or on its way out.
    bool isOpen();
    /// Hides at once, as though the hide had played to its end. Its children's hides are then
    /// under way, since they start with the parent's.
    void Close();
    void ShowChilds();
    void HideChilds();
    void SetActive(bool active);

    void Awake() override;
    void Start() override;

private:
    RectTransform& Panel();
    /// The list of its kind of panel; null when it takes no part in navigation.
    std::vector<Ref<UIAnim>>* Peers() const;
    /// Finishes the running animation, then fades to `alpha` or slides to `position`.
    Tween Animate(float alpha, Vec2 position, float seconds);
    /// Runs the running animation to its end, completion steps included.
    void FinishAnimation();
    const std::vector<Ref<UIAnim>>& Childs();

    UIAnimStatus _status = UIAnimStatus::IsHide;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Action actionOnHideCompleted;
    std::vector<Ref<UIAnim>> listAnimation;
};
