/*
 * Drives a panel between hidden and shown with a tween that either fades its opacity group or
 * slides its anchored position. `Show` and `Hide` set the status, start the tween through
 * `Animate`, and leave the rest to its start and completion steps, which move the children, run
 * the callbacks and settle the status. `Animate` first ends the running tween with its completion
 * steps, so the status, the lock and the stored callback can all change inside that call.
 */
#include "Base/ui/UIAnim.h"

#include "Base/ui/UIAnimManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITweens.h"

#include <utility>

namespace {

void Call(const UIAnim::Action& action) {
    if (action)
        action();
}

} // namespace

void UIAnim::SetStatus(UIAnimStatus status) {
    // The new status is stored before the event is raised, so handlers read it from `status()`.
    // Setting the same status again raises nothing.
    if (std::exchange(_status, status) != status)
        OnAnimStatusChanged.Raise(status);
}

bool UIAnim::isAnimation() const {
    return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding;
}

void UIAnim::Awake() {
    // Until it has first run it is active only because every panel starts so.
    Panel().concealed = true;
    // One fade setting is enough to make both directions fade, since `Animate` looks only at
    // whether the group exists.
    if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut)
        canvasGroup = gameObject().GetOrAddComponent<CanvasGroup>();
    SetStatus(UIAnimStatus::IsHide);
}

void UIAnim::Start() {
    Panel().concealed = false;
    if (playAnimAtStart)
        Show();
    else if (_status == UIAnimStatus::IsHide) // Or another's first step has shown it already.
        SetActive(false);
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action onHidden) {
    std::vector<Ref<UIAnim>>* peers = Peers();
    const auto isAppearing = [](const Ref<UIAnim>& peer) {
        return peer && peer->_status == UIAnimStatus::IsShowing;
    };
    // Only a peer that is still appearing blocks this panel; one that is fully shown does not.
    if (_status != UIAnimStatus::IsHide || (peers && std::ranges::any_of(*peers, isAppearing))) {
        Log::Warning("{} Show {}", gameObject().name, NameOf(_status));
        return;
    }
    SetStatus(UIAnimStatus::IsShowing);
    if (peers) {
        // Panels that no longer exist are dropped here, and a panel shown again is not added
        // twice. Hiding leaves it in the list.
        std::erase_if(*peers, [](const Ref<UIAnim>& peer) { return !peer; });
        if (std::ranges::find(*peers, Ref<UIAnim>(this)) == peers->end())
            peers->emplace_back(this);
    }

    RectTransform& panel = Panel();
    // `Show` can come before `Start`, so it lifts the concealment set in `Awake` itself.
    panel.concealed = panel.locked = false;
    if (canvasGroup)
        canvasGroup->alpha = 0;
    SetActive(true);
    // Ended before the start position is set, or finishing an old slide would move the panel
    // afterwards. `Animate` cannot be relied on for this, as with a group it ends only the group's
    // tweens.
    Tween::KillAll(panel, true);
    panel.anchoredPosition = UIAnimManager::GetPosBy(panel, positionStart);

    // A slide ends at the anchored position (0, 0), while a fade uses only the alpha of 1.
    Animate(1, Vec2(0), timeAnimationIn)
        .SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .OnStart(this,
                 [this, actionOnShowStart] {
                     Call(actionOnShowStart);
                     onShowStart.Raise();
                 })
        .OnComplete(this, [this, actionOnShowCompleted] {
            ShowChilds();
            SetStatus(UIAnimStatus::IsShow);
            Call(actionOnShowCompleted);
            onShowCompleted.Raise();
        });
    // Stored last, because an older hide that is brought to its end above takes whatever callback
    // is held at that moment.
    actionOnHideCompleted = std::move(onHidden);
}

void UIAnim::Hide(Action onCompleted, bool force) {
    if (!force && (_status == UIAnimStatus::IsHide || _status == UIAnimStatus::IsHiding))
        return;
    SetStatus(UIAnimStatus::IsHiding);

    const Vec2 target = canvasGroup ? Vec2(0) : UIAnimManager::GetPosBy(Panel(), positionOut);
    Animate(0, target, timeAnimationOut)
        .SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .OnStart(this, [this] { HideChilds(); })
        .OnComplete(this, [this, onCompleted] {
            Panel().locked = false;
            SetStatus(UIAnimStatus::IsHide);
            // The stored callback is emptied before it runs, so it runs once for the `Show` that
            // supplied it and not again at a later hide.
            Call(std::exchange(actionOnHideCompleted, {}));
            onHideCompleted.Raise();
            Call(onCompleted);
            SetActive(false);
        });
    // Locked only after `Animate`, because an earlier hide that ends in there unlocks the panel.
    Panel().locked = true;
}

bool UIAnim::isHiding() {
    // The panel stays locked from `Hide` until its animation ends.
    return gameObject().IsActiveSelf() && Panel().locked;
}

void UIAnim::FinishHide() {
    if (isHiding())
        FinishAnimation();
}

bool UIAnim::isOpen() {
    return _status != UIAnimStatus::IsHide || isHiding();
}

void UIAnim::Close() {
    // A second Hide would start another animation after the first had ended.
    if (!isHiding() && _status != UIAnimStatus::IsHide)
        Hide();
    FinishHide();
}

void UIAnim::ShowChilds() {
    for (const Ref<UIAnim>& child : Childs())
        if (child)
            child->Show();
}

void UIAnim::HideChilds() {
    for (const Ref<UIAnim>& child : Childs())
        if (child)
            child->Hide();
}

void UIAnim::SetActive(bool active) {
    gameObject().SetActive(active);
}

RectTransform& UIAnim::Panel() {
    if (!rectTransform)
        rectTransform = gameObject().GetComponent<RectTransform>();
    return *rectTransform;
}

std::vector<Ref<UIAnim>>* UIAnim::Peers() const {
    switch (navigation) {
    case NavigationType::Screen: return &*UIAnimManager::ScreenList;
    case NavigationType::Popup: return &*UIAnimManager::PopupList;
    default: return nullptr;
    }
}

Tween UIAnim::Animate(float alpha, Vec2 position, float seconds) {
    FinishAnimation();
    if (canvasGroup)
        return TweenFade(*canvasGroup, alpha, seconds).SetRealTime();
    return TweenAnchoredPosition(Panel(), position, seconds).SetRealTime();
}

void UIAnim::FinishAnimation() {
    // The target must be the one that `Animate` gave its tween, or the running animation would not
    // be found.
    if (canvasGroup)
        Tween::KillAll(canvasGroup, true);
    else
        Tween::KillAll(Panel(), true);
}

const std::vector<Ref<UIAnim>>& UIAnim::Childs() {
    // Searched until at least one child qualifies, then kept: children added after that do not
    // join the parent's animation.
    if (listAnimation.empty())
        for (const auto& child : gameObject().Children())
            if (auto* anim = child->GetComponent<UIAnim>(); anim && anim->playWithParent)
                listAnimation.emplace_back(anim);
    return listAnimation;
}
