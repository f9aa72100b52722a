#pragma once

#include "Base/state/GameState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PerRun.h"

#include <any>

class Camera;

/// Holds the place of ads inside the 3D world. No such network is built in, so all it does is make
/// the start of the ads wait for the saved data.
class AdvertyHelper : public Component {
public:
    static constexpr auto kApiKey = "PlaceholderApiKey";

    std::string androidKey;
    std::string iphoneKey;

    static inline Ref<AdvertyHelper> instance;
    static inline PerRun<bool> IsInit;

    void Awake() override;

    static Routine DOInit();
    static void UpdateCamera(Camera&) {}

private:
    /// Where a network would show or withdraw its ads.
    void OnGameStateChanged(GameState, GameState, const std::any&) {}
    void OnRemovedAdsChanged(bool) {}
    void OnVIPChanged(bool) {}
};

/// A spot for an ad inside the world. With no network to fill it, it removes itself.
class AdvertyGO : public Component {
public:
    void OnEnable() override { Destroy(gameObject()); }
};
