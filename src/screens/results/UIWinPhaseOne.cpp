/*
 * Runs the chest step of a win: Init advances the saved meter, picks a random locked part and
 * starts the routine that fills the chest and later offers a way to decline. A watched video
 * unlocks the part, and on a half chest also tops up the meter and plays the filling again. Every
 * way out goes through MoveOn, which hands over to the second phase.
 */
#include "screens/results/UIWinPhaseOne.h"

#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UITweens.h"
#include "screens/common/VideoReward.h"
#include "screens/results/UIWinPhaseTwo.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/UIInstance.h"

#include <fmt/format.h>
#include <vector>

namespace {

constexpr float kWinsPerChest = 2;

bool IsChestFull() {
    // The meter holds a count of wins, 1 or 2, and not a percentage. Both are exact as floats, so
    // comparing for equality works.
    return PlayerPreb::UnlockItemPercent() == kWinsPerChest;
}

std::vector<const BaseItemData*> LockedParts() {
    using enum ItemType;
    std::vector<const BaseItemData*> locked;
    for (const ItemType type : {Tire, Rim, Color, Skin, Smoke, DishBrake})
        for (const BaseItemData* part : GameDataManager::Instance->garaCustomData.ItemsOf(type))
            if (!UserDataManager::Instance->IsItemUnlocked(type, part->id))
                locked.push_back(part);
    return locked;
}

} // namespace

void UIWinPhaseOne::Init() {
    btnAds->SetActive(true);
    item->gameObject().SetActive(false);
    btnNoThanks->SetActive(false);
    txtPercent->color = WithAlpha(kWhite, 0);
    chest->gameObject().Get<CanvasGroup>().alpha = 1;
    chest->transform().SetLocalScale(Vec3(1));
    fill->fillAmount = 0;
    // The object must be active before the steps below, because MoveOn does nothing on an inactive
    // one and the win would stop here.
    gameObject().SetActive(true);

    // The meter goes from 1 to 2, and from anything else to 1, so a full chest starts again at
    // half on the next win.
    PlayerPreb::SetUnlockItemPercent(PlayerPreb::UnlockItemPercent() == 1 ? kWinsPerChest : 1);
    getmore->SetActive(!IsChestFull());
    claim->SetActive(IsChestFull());

    const auto locked = LockedParts();
    // With nothing left to unlock the chest is skipped, though the meter has already moved. The
    // random pick below relies on the list not being empty.
    if (locked.empty()) {
        MoveOn();
        return;
    }
    currentItem = locked[Random::Range(0, static_cast<int>(locked.size()))];
    StartRoutine(Offer());
}

Routine UIWinPhaseOne::FillChest() {
    // A meter of 1 gives 1 / 2 = 0.5 and the text 50%; a meter of 2 gives 100% and goes on to
    // reveal the part.
    const float share = PlayerPreb::UnlockItemPercent() / kWinsPerChest;
    TweenFill(*fill, share, 1);
    co_await WaitSeconds{1};
    txtPercent->SetText(fmt::format("{}%", share * 100));
    TweenFade(*txtPercent, 1, 0.3f);
    co_await WaitSeconds{0.3f};
    if (!IsChestFull())
        co_return;

    TweenScale(chest->transform(), 1.2f, 1);
    TweenFade(chest->gameObject().Get<CanvasGroup>(), 0, 1.2f);
    item->SetSprite(currentItem->itemAvatar);
    item->color = GameDataManager::Instance->garaCustomData.AvatarTint(*currentItem);
    co_await WaitSeconds{1.2f};
    item->gameObject().SetActive(true);
    shiny->Play();
    onItemShown.Raise(*currentItem);
}

Routine UIWinPhaseOne::Offer() {
    co_await FillChest();
    co_await WaitSeconds{2};
    // The button comes about 3.3 seconds in for a half chest and 4.5 for a full one, which also
    // waits 1.2 seconds for the reveal.
    btnNoThanks->SetActive(true);
}

Routine UIWinPhaseOne::TopUp() {
    co_await FillChest();
    co_await WaitSeconds{2};
    MoveOn();
}

void UIWinPhaseOne::StopFilling() {
    StopAllRoutines();
    Tween::KillAll(fill);
    Tween::KillAll(txtPercent);
    Tween::KillAll(chest->transform());
    Tween::KillAll(chest->gameObject().Get<CanvasGroup>());
}

void UIWinPhaseOne::Click_Ads() {
    VideoReward::Request(this, "WIN_REWARD_CLAIM_ITEM", [this] { GrantItem(); });
}

void UIWinPhaseOne::GrantItem() {
    btnAds->SetActive(false);
    SoundControl::Instance->PlayShot(SoundControl::Instance->claim);
    UserDataManager::Instance->UnlockItem(currentItem->itemType, currentItem->id);
    VideoReward::CountWatched();
    // This has to be read before the meter is set to full, or a half chest would never get its
    // second filling.
    const bool wasFull = IsChestFull();
    PlayerPreb::SetUnlockItemPercent(kWinsPerChest);
    // A full chest has already shown its part, and an inactive object has no animation to play, so
    // both move straight on.
    if (wasFull || !IsActiveAndEnabled()) {
        MoveOn();
        return;
    }
    // The first routine may still be running and would drive the same bar and text as TopUp, and
    // bring the decline button back.
    StopFilling();
    txtPercent->SetAlpha(0);
    btnNoThanks->SetActive(false);
    StartRoutine(TopUp());
}

void UIWinPhaseOne::Click_Nothank() {
    MoveOn();
}

void UIWinPhaseOne::MoveOn() {
    // The next phase raises the level, so it must start once however this one ends.
    if (!gameObject().IsActiveSelf())
        return;
    gameObject().SetActive(false);
    UIInstance::Instance->uiWin->uIWinPhaseTwo->Init();
}
