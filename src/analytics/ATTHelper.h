#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

class AppsFlyerHelper;

/// The player's answer to the system's question about tracking.
enum class ATTStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

/// Starts attribution during start-up. The game never asks about tracking, so `status` stays open.
class ATTHelper : public Component {
public:
    Ref<::AppsFlyerHelper> appsFlyerHelper; ///< The one on this object, when unset.

    static inline Ref<ATTHelper> instance;
    static inline PerRun<ATTStatus> status;

    static ::AppsFlyerHelper* AppsFlyerHelper();
    static Routine DOCheckATT();

    void Awake() override;
};
