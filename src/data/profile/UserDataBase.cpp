/*
 * Changes the profile's fields and keeps analytics in step with them. Flags, versions and the A/B
 * group go through Change, counters through ChangeCounter, and the two currencies through Wallet,
 * which also adds up what was earned and spent. Events are raised after the fields hold their new
 * values. Nothing here writes the save file.
 */
#include "data/profile/UserDataBase.h"

#include "Base/Saturate.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"

namespace {

/// False when the field already held the value.
template <class T>
bool Change(T& field, T value, const std::string& property) {
    if (field == value)
        return false;
    // The field is set first, and SetUserProperty catches standard exceptions, so a failed report
    // does not undo the change.
    field = value;
    UserDataBase::SetUserProperty(property, value);
    return true;
}

template <class T>
void ChangeCounter(T& field, T value, const std::string& property) {
    if (value > 0)
        Change(field, value, property);
}

// Refers to the fields of one currency, so both share the same bookkeeping. It is built for a
// single call and must not outlive the profile.
struct Wallet {
    std::string property;
    int& total;
    int& earned;
    int& spent;
    const Event<int, int>& changed;

    void SetTotal(int value) const {
        if (value == total)
            return;
        // Has to be decided before the total is overwritten below.
        const bool isEarning = value > total;
        // Subtracts as double because the gap between two ints may not fit in an int: from
        // -2000000000 to 2000000000 it is 4000000000.
        const int amount = Saturate(std::abs(static_cast<double>(value) - total));
        int& sum = isEarning ? earned : spent;
        // Going from 100 to 70 adds 30 to the spent sum and reports it under the "_spend" name.
        sum = SaturatingAdd(sum, amount);
        UserDataBase::SetUserProperty(property + (isEarning ? "_earn" : "_spend"), sum);
        Change(total, value, property);
        changed.Raise(amount, value);
    }
};

} // namespace

void UserDataBase::SetUserProperty(const std::string& title, const ServiceValue& value) {
    try {
        // Names are sent in lower case, so "is_VIP" arrives as "is_vip".
        Base::FirebaseManager::SetUser(Strings::Lower(title), ValueText(value));
    } catch (const std::exception& failure) {
        Log::Error("SetUserProperty {}: {}", title, failure.what());
    }
}

void UserDataBase::SetIsNew(bool value) {
    Change(_isNew, value, "is_new");
}

void UserDataBase::SetIsRemovedAds(bool value) {
    // Listeners hear only of a real change; setting the same value again is silent.
    if (Change(_isRemovedAds, value, "is_removed_ads"))
        OnRemovedAdsChanged->Raise(value);
}

void UserDataBase::SetIsVIP(bool value) {
    if (Change(_isVip, value, "is_VIP"))
        OnVIPChanged->Raise(value);
}

void UserDataBase::SetTotalSoftCurrency(int value) {
    Wallet{"soft_currency", _totalSoftCurrency, _totalSoftEarn, _totalSoftSpend,
           OnSoftCurrencyChanged}
        .SetTotal(value);
}

void UserDataBase::SetTotalHardCurrency(int value) {
    Wallet{"hard_currency", _totalHardCurrency, _totalHardEarn, _totalHardSpend,
           OnHardCurrencyChanged}
        .SetTotal(value);
}

void UserDataBase::SetVersionInstall(int value) {
    Change(_versionInstall, value, "version_install");
}

void UserDataBase::SetVersionCurrent(int value) {
    Change(_versionCurrent, value, "version_current");
}

void UserDataBase::SetSession(int value) {
    ChangeCounter(_session, value, "session");
}

void UserDataBase::SetTotalPlay(int64_t value) {
    ChangeCounter(_totalPlay, value, "total_play");
}

void UserDataBase::SetTotalTimePlay(int64_t value) {
    ChangeCounter(_totalTimePlay, value, "total_timePlay");
}

void UserDataBase::SetAdInterstitial(int64_t value) {
    ChangeCounter(_adInterstitial, value, "ad_interstitial");
}

void UserDataBase::SetAdRewarded(int64_t value) {
    ChangeCounter(_adRewarded, value, "ad_rewarded");
}

void UserDataBase::SetAdBanner(int64_t value) {
    ChangeCounter(_adBanner, value, "ad_banner");
}

int64_t UserDataBase::adTotal() const {
    int64_t total = 0;
    // Banners are not counted. A sum too large for 64 bits gives the highest value instead of
    // wrapping round to a negative one.
    return __builtin_add_overflow(_adInterstitial, _adRewarded, &total) ? INT64_MAX : total;
}

const std::string& UserDataBase::abTesting() {
    constexpr std::array kGroups{"A", "B", "C"};
    // The draw is kept in the field and stored with the profile, so the player stays in one group
    // once it has been saved.
    if (_abTesting.empty())
        SetAbTesting(kGroups[Random::Range(0, static_cast<int>(kGroups.size()))]);
    return _abTesting;
}

void UserDataBase::SetAbTesting(const std::string& group) {
    if (_abTesting.empty())
        Change(_abTesting, group, "ab_testing");
}

// Passes the fields themselves, so loading a profile goes past the setters and neither reports
// properties nor raises events.
void UserDataBase::Fields(RecordView& fields) {
    PlayerDataBase::Fields(fields);
    fields("_isNew", _isNew);
    fields("_isRemovedAds", _isRemovedAds);
    fields("_isVip", _isVip);
    fields("_totalSoftCurrency", _totalSoftCurrency);
    fields("_totalSoftEarn", _totalSoftEarn);
    fields("_totalSoftSpend", _totalSoftSpend);
    fields("_totalHardCurrency", _totalHardCurrency);
    fields("_totalHardEarn", _totalHardEarn);
    fields("_totalHardSpend", _totalHardSpend);
    fields("_versionInstall", _versionInstall);
    fields("_versionCurrent", _versionCurrent);
    fields("_session", _session);
    fields("_totalPlay", _totalPlay);
    fields("_totalTimePlay", _totalTimePlay);
    fields("_adInterstitial", _adInterstitial);
    fields("_adRewarded", _adRewarded);
    fields("_adBanner", _adBanner);
    fields("_abTesting", _abTesting);
    fields("user_id", user_id);
    fields("advertising_id", advertising_id);
    fields("appsflyer_id", appsflyer_id);
    fields("ironSource_id", ironSource_id);
}
