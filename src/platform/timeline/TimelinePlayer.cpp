/*
 * Plays a timeline by posing its objects and camera afresh from `m_time` on each `LateUpdate`,
 * then raising the signals that have come due and, last, the end. `Play` and `Stop` both change
 * `m_take`; `LateUpdate` compares it after steps that can run other code, and so abandons a take
 * that was stopped or restarted. Roles are looked up through `Cast` whenever they are used.
 */
#include "platform/timeline/TimelinePlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/VirtualCamera.h"

namespace {

constexpr int kCameraPriority = 1000;

void Place(Transform& pose, const TimelineAsset::Move& move, float time) {
    // Clamping makes an object wait at the start of a move that has not begun, and hold the end of
    // one that is over.
    const float t =
        Evaluate(move.ease, move.seconds > 0 ? Clamp01((time - move.start) / move.seconds) : 1);
    if (!move.path.empty())
        pose.SetLocalPosition(AlongCurve(move.path, t));
    if (!move.turns.empty()) {
        pose.SetLocalRotation(FromEuler(AlongCurve(move.turns, t)));
    } else if (move.path.size() > 1) {
        // Samples on either side of `t` give the direction of travel. At the ends `AlongCurve`
        // clamps one of them, and if the two coincide the object keeps its facing.
        const Vec3 step = AlongCurve(move.path, t + 0.01f) - AlongCurve(move.path, t - 0.01f);
        pose.SetLocalRotation(LookRotation(NormalizeOr(step, pose.LocalRotation() * kForward)));
    }
}

} // namespace

void TimelinePlayer::Bind(const std::string& role, Ref<GameObject> object) {
    BindLookup(role, [object] { return object.Get(); });
}

void TimelinePlayer::BindLookup(const std::string& role, std::function<GameObject*()> lookup) {
    m_roles[role] = std::move(lookup);
}

void TimelinePlayer::Play() {
    m_playing = asset;
    m_time = 0;
    m_nextSignal = 0;
    ++m_take;
}

void TimelinePlayer::Stop() {
    m_playing = nullptr;
    ++m_take;
    if (m_camera && !holdLastShot)
        m_camera->SetEnabled(false);
}

void TimelinePlayer::OnEnable() {
    if (playOnEnable)
        Play();
}

void TimelinePlayer::OnDisable() {
    Stop();
    // `Stop` leaves the camera on under `holdLastShot`; disabling the player ends that too.
    if (m_camera)
        m_camera->SetEnabled(false);
}

void TimelinePlayer::LateUpdate() {
    // This copy keeps the asset alive if a handler stops the player or starts another.
    const auto timeline = m_playing;
    if (!timeline)
        return;
    const unsigned take = m_take;
    m_time = std::min(m_time + Time::Delta(), timeline->duration);
    PlaceObjects(*timeline);
    if (take == m_take)
        PlaceCamera(*timeline);

    const auto& signals = timeline->signals;
    // The index moves on before the handler runs, so a restart's reset to 0 is not overwritten.
    while (take == m_take && m_nextSignal < signals.size() && signals[m_nextSignal].time <= m_time)
        onSignal.Raise(signals[m_nextSignal++].name);
    if (take == m_take && m_time >= timeline->duration) {
        // Stopping first lets an `onEnd` handler call `Play` without the new take being stopped.
        Stop();
        onEnd.Raise();
    }
}

GameObject* TimelinePlayer::Cast(const std::string& role) const {
    if (role.empty())
        return nullptr;
    const auto bound = m_roles.find(role);
    return bound != m_roles.end() ? bound->second() : gameObject().Find(role);
}

void TimelinePlayer::PlaceObjects(const TimelineAsset& timeline) {
    // Of a role's moves the latest that has begun counts; before any has, it waits at its first.
    std::map<std::string, const TimelineAsset::Move*> moves;
    for (const TimelineAsset::Move& move : timeline.moves)
        if (move.start <= m_time || !moves.contains(move.role))
            moves[move.role] = &move;
    for (const auto& [role, move] : moves)
        if (GameObject* object = Cast(role))
            Place(object->transform(), *move, m_time);

    std::map<std::string, bool> active;
    for (const TimelineAsset::Activation& span : timeline.activations)
        active[span.role] |= m_time >= span.start && m_time <= span.end;
    for (const auto& [role, on] : active)
        if (GameObject* object = Cast(role))
            object->SetActive(on);
}

void TimelinePlayer::PlaceCamera(const TimelineAsset& timeline) {
    if (timeline.shots.empty())
        return;
    if (!m_camera) {
        m_camera = gameObject().CreateChild("Timeline Camera").AddComponent<VirtualCamera>();
        m_camera->priority = kCameraPriority;
    }
    m_camera->SetEnabled(true);

    float time = m_time;
    const TimelineAsset::Shot* shot = &timeline.shots.front();
    // With shots of 2 and 3 seconds, time 4 lands 2 seconds into the second shot.
    for (; shot != &timeline.shots.back() && time >= shot->move.seconds; ++shot)
        time -= shot->move.seconds;
    const GameObject* anchor = Cast(shot->anchor);
    const GameObject* subject = shot->lookAt.empty() ? anchor : Cast(shot->lookAt);
    shot->move.Apply(*m_camera, time, anchor ? &anchor->transform() : nullptr,
                     subject ? &subject->transform() : nullptr);
}
