/*
 * Keeps the car's hit points, from the saved value at Start to the store in OnDisable, and shows
 * their loss. A collision becomes an impact, then damage, and BreakCarState plays what breaks at
 * the new level. ShowCondition is the common end of both loading and hits: it warns, wrecks the
 * car at zero and updates the HUD. A wreck takes away control and opens a panel that depends on
 * the mission and the wanted level.
 */
#include "city/car/CarHP.h"

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarCustomManager.h"
#include "city/police/UITrafficFine.h"
#include "city/police/WantedStars.h"
#include "city/score/UIScoreTitle.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDamage.h"
#include "screens/hud/UICarHeal.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/offers/UICrash.h"
#include "screens/results/UILose.h"
#include "screens/root/UIInstance.h"

namespace {

// Hit points at and below which each stage shows.
constexpr int kGlassGone = 70;
constexpr int kPanelsGone = 50;
constexpr int kLastPanelGone = 30;
constexpr int kCritical = 15;

/// The least impact that counts against another vehicle.
constexpr float kFirmHit = 0.2f;

/// 1 is an impulse of 10,000 N s against scenery, or against a body of one tonne.
float ImpactOf(const Collision& collision) {
    // An impulse of 15,000 gives 1.5 against scenery, and 1.5 * 2 = 3 against a body of two
    // tonnes.
    const float impact = glm::length(collision.impulse) / 10'000;
    return collision.rigidBody ? impact * (collision.rigidBody->Mass() / 1000) : impact;
}

// Traffic costs a flat 2 for a firm hit. Otherwise the limits are strict, so exactly 0.8 costs
// nothing and 0.9 costs 5. A police car adds 20 to that: 25 at 0.9, and still 20 at 0.5.
int DamageOf(float impact, const std::string& tag) {
    if (tag == "Traffic")
        return impact > kFirmHit ? 2 : 0;
    const int crash = impact > 2 ? 10 : impact > 1 ? 8 : impact > 0.8f ? 5 : 0;
    return crash + (tag == "Police" && impact > kFirmHit ? 20 : 0);
}

void CountObstacle(GameObject& obstacle) {
    if (const auto hud = UIGamePlayManager::Instance) {
        hud->wantedStars->CaculateStar();
        hud->uIScoreTitle->StartScoreCount(ScoreTitleType::DestroyObstacle);
    }
    PlayerPreb::AddDailyAchievement(AchievementType::CrashObstacles);
    obstacle.tag = "Untagged"; // Each counts once.
}

// The robber chase is tested first and needs no HUD. The fine is for the free city at the highest
// wanted level; other wrecks get the crash panel.
void OpenWreckOutcome() {
    const auto hud = UIGamePlayManager::Instance;
    if (UIInstance::Instance->currentMission == MissionType::RopeBank)
        UIInstance::Instance->uiLose->Init(LoseReason::CarBroke);
    else if (hud && UIInstance::IsFreeCity() && WantedStars::IsAtMost())
        hud->uITrafficFine->Init();
    else if (hud)
        hud->uICrash->Init();
}

} // namespace

int CarHP::CarId() const {
    return carController->gameObject().Get<CarCustomManager>().id;
}

// A car saved at zero is wrecked again straight away, through CarStatus and ShowCondition.
void CarHP::Start() {
    UIInstance::Instance->stopBreakCar = false;
    hp = UserDataManager::Instance->GetCarHp(CarId());
    m_loaded = true;
    CarStatus();
}

void CarHP::OnDisable() {
    // A car replaced before it ever ran has nothing to say about the saved value.
    if (m_loaded)
        UserDataManager::Instance->SetCarHp(CarId(), hp);
}

void CarHP::OnCollisionEnter(const Collision& collision) {
    // A wreck takes no more hits, so its explosion and its outcome panel don't come a second time.
    if (hp <= 0 || (GameManager::Instance && GameManager::Instance->IsInCutScene()))
        return;
    GameObject& other = collision.gameObject;
    if (other.tag == "Obstacle")
        CountObstacle(other);
    // Tested after the obstacle count, so obstacles still score while damage is switched off.
    if (UIInstance::Instance->stopBreakCar)
        return;

    const int damage = DamageOf(ImpactOf(collision), other.tag);
    hp -= damage;
    if (damage > 0 && other.tag == "Traffic" && UIGamePlayManager::Instance)
        UIGamePlayManager::Instance->wantedStars->CaculateStar();
    BreakCarState();
}

// One hit can pass several stages, so each is tested in turn: from 72, a loss of 25 leaves 47 and
// takes the glass and the first two panels. The test for active glass keeps its shards and sound
// from repeating.
void CarHP::BreakCarState() {
    const auto isOn = [&](size_t part) {
        return part < detachParts.size() && detachParts[part]->gameObject().IsActiveSelf();
    };
    if (hp <= kGlassGone && glass->IsActiveSelf()) {
        for (const auto& shards : glassPar)
            shards->Play();
        SoundControl::PlayEffect("Sounds/Glass");
        glass->SetActive(false);
    }
    if (hp <= kPanelsGone && isOn(0)) {
        detachParts.at(0)->BreakOff();
        detachParts.at(1)->BreakOff();
    }
    if (hp <= kLastPanelGone && isOn(2))
        detachParts[2]->BreakOff();
    // The explosion belongs to the hit and not to Wreck, so a car that is loaded as a wreck burns
    // without exploding again.
    if (hp <= 0) {
        exploVFX->Play();
        SoundControl::PlayEffect("Sounds/Explosion");
    }
    ShowCondition();
}

// Shows saved damage silently, by hiding what is gone instead of breaking it off.
void CarHP::CarStatus() {
    if (hp <= kGlassGone)
        glass->SetActive(false);
    if (hp <= kPanelsGone)
        for (const auto& part : detachParts)
            part->gameObject().SetActive(false);
    ShowCondition();
}

void CarHP::ShowCondition() {
    const auto hud = UIGamePlayManager::Instance;
    if (hud && hp <= kCritical)
        hud->uiCopChase->Init(UIFeeling::LowHP);
    // Comes before the HUD update because Wreck raises a negative value to 0: with 4 points left,
    // a hit of 10 gives -6, and the bar gets 0.
    if (hp <= 0)
        Wreck();
    if (hud)
        hud->uICarHeal->showHP(static_cast<float>(hp));
}

void CarHP::Wreck() {
    hp = 0;
    fireVFX->Play();
    VehicleDamage& damage = carController->damage;
    // The damage component gets its controller, if it has none, before it is asked to detach
    // wheels.
    if (!damage.carController)
        damage.carController = carController;
    for (const auto& wheel : detachWheel)
        damage.DetachWheel(*wheel);

    Player::Vehicle()->SetControllable(false);
    Player::Vehicle()->Stop();
    if (GameManager::Instance)
        GameManager::Instance->isCarBreak = true;
    OpenWreckOutcome();
}
