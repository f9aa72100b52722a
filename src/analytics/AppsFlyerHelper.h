#pragma once

#include "platform/scene/Component.h"

#include <string>

/// Starts the attribution client. Its first word on where the install came from, good or bad,
/// starts the reporting of ad revenue.
class AppsFlyerHelper : public Component {
public:
    bool isDebug = false;
    bool getConversionData = true;

    std::string devKey() const;
    std::string appID() const;

    void Start() override;
    void StartSDK();
    static Routine RequestAuthorization();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void StartAdRevenue();
    void LogDebug(const std::string& text) const;

    bool isAppsFlyerAdRevenueStarted = false;
};
