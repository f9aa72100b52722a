#include "city/pickups/CollectItem.h"

#include "city/Player.h"
#include "city/sound/SoundControl.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/WorldText.h"

#include <algorithm>
#include <fmt/format.h>

void CollectItem::Start() {
    // A save from before a shorter cooldown, or a damaged one, must not lock a pickup away.
    currentTime = std::min(UserDataManager::Instance->GetCollectItemTime(*this), coutDownTime);
    m_loaded = true;
    if (currentTime <= 0)
        On();
    else
        Off();
}

void CollectItem::OnTriggerEnter(Collider& other) {
    if (Player::Is(other) && itemCol->IsEnabled())
        CollectedAction();
}

void CollectItem::CollectedAction() {
    particle->Play();
    SoundControl::PlayEffect("Sounds/Coin");
    Off();
}

void CollectItem::Off() {
    ShowReady(false);
    m_cooldown.Stop();
    m_cooldown = StartRoutine(countTime(currentTime > 0));
}

void CollectItem::On() {
    ShowReady(true);
}

void CollectItem::Tally(int& cooling, bool isCooling) {
    if (std::exchange(m_tallied, isCooling) != isCooling)
        cooling = std::max(cooling + (isCooling ? 1 : -1), 0);
}

void CollectItem::ShowReady(bool ready) {
    gbTime->SetActive(!ready);
    itemCol->SetEnabled(ready);
    item->OwnMaterial().color = WithAlpha(kWhite, ready ? 1 : 0.3f);
}

Routine CollectItem::countTime(bool fromData) {
    if (!fromData)
        currentTime = coutDownTime;
    while (true) {
        txtTime->SetText(fmt::format("{:02}:{:02}", currentTime / 60, currentTime % 60));
        if (currentTime <= 0)
            break;
        co_await oneSecond;
        --currentTime;
    }
    On();
}

void CollectItem::OnApplicationPause(bool) {
    // A phone may kill the game in the background without ever ending the scene.
    StoreCooldown();
}

void CollectItem::OnDisable() {
    StoreCooldown();
    m_cooldown.Stop();
}

void CollectItem::StoreCooldown() {
    // A mission removes the pickups, perhaps before they have read their saved time.
    if (m_loaded)
        UserDataManager::Instance->SetCollectItemTime(*this);
}
