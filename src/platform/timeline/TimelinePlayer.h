#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <map>
#include <string>

class VirtualCamera;
struct TimelineAsset;

/// Plays a cut scene on game time, through a virtual camera of its own that outranks all others.
/// Deactivating its object stops it.
class TimelinePlayer : public Component {
public:
    std::shared_ptr<const TimelineAsset> asset;
    bool playOnEnable = false;
    /// Keeps the view past the end and past `Stop`, until the object is deactivated, so that a
    /// fade can cover the change.
    bool holdLastShot = false;

    Event<const std::string&> onSignal;
    /// Raised once when the end is reached; not by `Stop`.
    Event<> onEnd;

    /// Casts `object` in a role. An uncast role goes to the descendant of that name.
    void Bind(const std::string& role, Ref<GameObject> object);
    /// For an object that comes and goes, such as the player's car.
    void BindLookup(const std::string& role, std::function<GameObject*()> lookup);

    /// Plays `asset` from its start.
    void Play();
    void Stop();

    bool IsPlaying() const { return m_playing != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    GameObject* Cast(const std::string& role) const;
    void PlaceObjects(const TimelineAsset& timeline);
    void PlaceCamera(const TimelineAsset& timeline);

    std::map<std::string, std::function<GameObject*()>> m_roles;
    std::shared_ptr<const TimelineAsset> m_playing;
    Ref<VirtualCamera> m_camera;
    float m_time = 0;
    size_t m_nextSignal = 0;
    unsigned m_take = 0; ///< Counts the plays, to notice a handler that starts another.
};
