#pragma once

#include "Base/records/PlayerDataBase.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/services/ServiceValue.h"

/// The framework's player profile. Each setter ignores a value that changes nothing, and reports a
/// new one to analytics as a user property.
class UserDataBase : public PlayerDataBase {
public:
    static inline PerRun<Event<bool>> OnVIPChanged;
    static inline PerRun<Event<bool>> OnRemovedAdsChanged;
    /// Raised with the size of the change, positive either way, and the new total.
    static inline PerRun<Event<int, int>> OnSoftCurrencyChanged;
    static inline PerRun<Event<int, int>> OnHardCurrencyChanged;

    std::string user_id;
    std::string advertising_id;
    std::string appsflyer_id;
    std::string ironSource_id;

    static void SetUserProperty(const std::string& title, const ServiceValue& value);

    bool isNew() const { return _isNew; }
    void SetIsNew(bool value);
    bool isRemovedAds() const { return _isRemovedAds; }
    void SetIsRemovedAds(bool value);
    bool isVIP() const { return _isVip; }
    void SetIsVIP(bool value);

    int totalSoftCurrency() const { return _totalSoftCurrency; }
    void SetTotalSoftCurrency(int value);
    int totalHardCurrency() const { return _totalHardCurrency; }
    void SetTotalHardCurrency(int value);

    /// Build numbers. The one at install is 0 until it has been recorded.
    int versionInstall() const { return _versionInstall; }
    void SetVersionInstall(int value);
    int versionCurrent() const { return _versionCurrent; }
    void SetVersionCurrent(int value);

    /// The counters' setters also ignore 0 and below.
    int session() const { return _session; }
    void SetSession(int value);
    int64_t totalPlay() const { return _totalPlay; }
    void SetTotalPlay(int64_t value);
    int64_t totalTimePlay() const { return _totalTimePlay; }
    void SetTotalTimePlay(int64_t value);
    int64_t adInterstitial() const { return _adInterstitial; }
    void SetAdInterstitial(int64_t value);
    int64_t adRewarded() const { return _adRewarded; }
    void SetAdRewarded(int64_t value);
    int64_t adBanner() const { return _adBanner; }
    void SetAdBanner(int64_t value);
    int64_t adTotal() const;

    /// The A/B group, drawn on first use. It never changes once it is set.
    const std::string& abTesting();
    void SetAbTesting(const std::string& group);

    static constexpr auto kTypeName = "UserDataBase";
    void Fields(RecordView& fields);

private:
    bool _isNew = false;
    bool _isRemovedAds = false;
    bool _isVip = false;
    int _totalSoftCurrency = 0;
    int _totalSoftEarn = 0;
    int _totalSoftSpend = 0;
    int _totalHardCurrency = 0;
    int _totalHardEarn = 0;
    int _totalHardSpend = 0;
    int _versionInstall = 0;
    int _versionCurrent = 0;
    int _session = 0;
    int64_t _totalPlay = 0;
    int64_t _totalTimePlay = 0;
    int64_t _adInterstitial = 0;
    int64_t _adRewarded = 0;
    int64_t _adBanner = 0;
    std::string _abTesting;
};
