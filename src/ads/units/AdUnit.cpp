/*
 * Keeps a unit's status and load clock; the waits poll that status once a frame, so a network
 * callback ends a wait simply by setting another value.
 */
#include "ads/units/AdUnit.h"

#include "ads/AdsManager.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

void AdUnit::SetStatus(AdEvent value) {
    // The value is stored before the facade hears of it. Setting the same value again reports
    // nothing, so a repeat needs another status in between.
    if (std::exchange(_status, value) != value)
        Base::Ads::AdsManager::SetStatus(adType, value, placementName, itemName, ReportedNetwork(),
                                         ReportedUnitId());
}

Routine AdUnit::AwaitLoad(float timeOut) {
    for (float elapsed = 0; _status == AdEvent::LoadRequest; elapsed += Time::Delta()) {
        if (elapsed >= timeOut)
            SetStatus(AdEvent::LoadTimeOut);
        else
            co_await NextFrame{};
    }
}

Routine AdUnit::AwaitDismissal() {
    while (_status == AdEvent::Show || _status == AdEvent::ShowSuccess)
        co_await NextFrame{};
}

void AdUnit::StartLoadClock() {
    timeStartLoad = Time::RealNow();
}

double AdUnit::LoadSeconds() const {
    return Time::RealNow() - timeStartLoad;
}

std::string AdUnit::LoadTimeNote(float timeOut) const {
    return fmt::format(" in {:.2f}/{:.2f}", LoadSeconds(), timeOut);
}
