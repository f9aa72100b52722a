#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/PerRun.h"

class Camera;

/// Holds the place of ads inside the 3D world. No such network is built in, so all it does is make
/// the start of the ads wait for the saved data.
class AdvertyHelper : public Component {
public:
    std::string androidKey;
    std::string iphoneKey;

    static inline Ref<AdvertyHelper> instance;
    static inline PerRun<bool> IsInit;

    void Awake() override { instance = this; }

    static Routine DOInit();
    static void UpdateCamera(Camera&) {}
};

/// A spot for an ad inside the world. With no network to fill it, it removes itself.
class AdvertyGO : public Component {
public:
    void OnEnable() override { Destroy(gameObject()); }
};
