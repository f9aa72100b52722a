/*
 * Builds the ads object on local services and gives the ad tests a player's actions: consenting,
 * tapping, waiting and watching. Results of ad requests run through the callback from Record into
 * one list, which tests compare whole or empty with TakeAnswers. The constructor stops short of
 * consent, so a test can still change network conditions, ad units or settings before it calls
 * StartAds.
 */
#pragma once

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/UMP.h"
#include "host/services/LocalAdNetwork.h"
#include "host/services/LocalConsent.h"
#include "platform/scene/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIQuery.h"
#include "scenes/ads/AdsScene.h"
#include "support/ServicesTest.h"

/// The ads object with the shipped settings, before consent has been asked.
class AdsTest : public ServicesTest {
protected:
    using AdEvent = Base::Ads::AdEvent;
    using AdType = Base::Ads::AdType;
    using AdsManager = Base::Ads::AdsManager;
    using Answers = std::vector<std::string>;
    using Behaviour = host::Behaviour;

    AdsTest() { CreateAds(); }

    // Tests call this again after each Relaunch, because the new run has no ads object yet.
    void CreateAds() {
        host::InstallLocalServices(*engine);
        scenes::RegisterAds();
        LoadData();
        scenes::CreateAdsManager();
        StartServices();
    }

    /// Consents, starts the networks and gives the first ads time to load.
    void StartAds() {
        // Storing the answer directly spares the test the consent form.
        Prefs::SetInt(host::LocalConsent::kPrefKey, 1);
        Finish(AdsManager::DOInit());
        RunSeconds(0.5);
    }

    static host::ServiceCondition& Network() { return host::Conditions().ads; }
    // This refers to the live settings, so edits made before StartAds decide what gets loaded.
    static Base::Ads::AdUnitId& Units() { return AdsManager::SettingsAds().AdmobUnits(); }
    static const std::vector<std::string>& Requests() {
        return dynamic_cast<host::LocalAdNetwork&>(Service<AdNetwork>()).Requests();
    }

    /// A result callback that adds to `answers`.
    Base::Ads::AdResult Record() {
        // An entry reads like "Show Reward". The callback points at the fixture and must not be
        // called after the test has ended.
        return [this](AdEvent event, AdType type) {
            answers.push_back(NameOf(event) + " " + NameOf(type));
        };
    }
    Answers TakeAnswers() { return std::exchange(answers, {}); }

    static bool Sees(const std::string& what) { return !UIQuery::FindVisible(what).empty(); }
    static Rect PlaceOf(const std::string& what) {
        return UIQuery::FindVisible(what).at(0).object->Get<RectTransform>().ScreenRect();
    }

    void Tap(const std::string& what) {
        const Vec2 center = UIQuery::FindVisible(what).at(0).center;
        // Press and release fall in separate frames, at a place looked up once beforehand, so the
        // target may move or vanish in between.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Service<Input>().Push({0, phase, center});
            RunFrames();
        }
        RunFrames(2);
    }

    /// Waits for the requested ad, watches it for `seconds` and closes it.
    void Watch(double seconds) {
        // Watch(5) therefore runs 5.7 seconds before the tap.
        RunSeconds(0.7 + seconds);
        Tap("AdClose");
        RunSeconds(0.5);
    }

    Answers answers;
};
