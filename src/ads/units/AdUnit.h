#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Component.h"

#include <string>

/// One AdMob ad that loads and shows by itself, beside the adapter's own. It reports each change of
/// its status to the facade.
class AdUnit : public Component {
public:
    using AdEvent = Base::Ads::AdEvent;
    using AdMediation = Base::Ads::AdMediation;
    using AdResult = Base::Ads::AdResult;
    using AdType = Base::Ads::AdType;

    AdType adType; ///< The type under which it reports and answers.
    std::string placementName = "default";
    std::string itemName = "default";

    AdEvent status() const { return _status; }

protected:
    explicit AdUnit(AdType type) : adType(type) {}

    void SetStatus(AdEvent value);
    virtual std::string ReportedUnitId() = 0;
    virtual AdMediation ReportedNetwork() const { return AdMediation::ADMOB; }

    /// Waits for a load to be answered; after `timeOut` seconds of game time the status becomes
    /// `LoadTimeOut`.
    Routine AwaitLoad(float timeOut);
    /// Waits until a full-screen ad has closed or failed.
    Routine AwaitDismissal();

    void StartLoadClock();
    double LoadSeconds() const;
    /// " in 0.31/8.60", for a log line.
    std::string LoadTimeNote(float timeOut) const;

private:
    AdEvent _status = AdEvent::None;
    double timeStartLoad = 0; ///< Real seconds.
};
