/*
 * Shapes the game's reports and sends them to the analytics, attribution and crash services.
 * WhenReady is the common gate: it checks the analytics status, runs the sending code at once and
 * logs whatever standard exception comes out. LogEvent adds the rules for names and values, while
 * SendAsIs and LogCurrency go straight to the client for names the service defines itself. A
 * report that fails is logged and dropped, never retried.
 */
#include "analytics/FirebaseManager.h"

#include "analytics/DebugMode.h"
#include "analytics/FirebaseEvent.h"
#include "data/PlayerPreb.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Device.h"

namespace Base {
namespace {

constexpr auto TAG = FirebaseManager::TAG;
constexpr int kMaxNameLength = 32;
/// Currency flows are also reported per mission start, up to this one.
constexpr int kLastEarlySession = 9;

// The note ends the warning, so the log shows which report was lost; LogEvent passes the event
// name.
bool IsReady(const std::string& note = "") {
    if (!FirebaseManager::instance) {
        Log::Warning("{}NULL", TAG);
        return false;
    }
    const FirebaseStatus status = FirebaseManager::AnalyticStatus();
    if (status != FirebaseStatus::Initialized)
        Log::Warning("{}AnalyticStatus: {}{}", TAG, NameOf(status), note);
    return status == FirebaseStatus::Initialized;
}

/// Does `send` when analytics is ready. A fault of the service never reaches the game.
template <class Send>
void WhenReady(Send send, const std::string& note = "") {
    try {
        if (IsReady(note))
            send();
    } catch (const std::exception& error) {
        Log::Error("{}{}", TAG, error.what());
    }
}

/// Skips the name rules and the debug switch.
void SendAsIs(const std::string& name, const ServiceValues& parameters) {
    WhenReady([&] { Service<AnalyticsClient>().LogEvent(name, parameters); });
}

std::string DotTheIs(const std::string& text) {
    return Strings::Replace(text, "ı", "i");
}

// The cut comes first, and neither replacement makes the text longer afterwards. "Level.Start"
// becomes "level_start".
std::string EventName(const std::string& name) {
    return Strings::Replace(DotTheIs(Strings::Lower(Strings::Left(name, kMaxNameLength))), ".",
                            "_");
}

/// A text that already has an underscore is taken to be in its final form.
std::string SnakeCase(const std::string& text) {
    if (text.find('_') != std::string::npos)
        return DotTheIs(text);
    std::string spaced;
    bool inWord = false;
    // Taken as unsigned because std::isalnum is undefined for negative values other than EOF,
    // which bytes of non-ASCII text can be where char is signed.
    for (const unsigned char c : text) {
        // Only a capital straight after a letter or digit gets an underscore: "GoldCoin" becomes
        // "gold_coin", "Level2Boss" "level2_boss" and "Gold Coin" just "gold coin". Capitals in a
        // row are split one by one, so "ABTest" gives "a_b_test".
        if (inWord && c >= 'A' && c <= 'Z')
            spaced += '_';
        spaced += static_cast<char>(c);
        // Bytes from 0x80 up belong to multi-byte characters and count as part of a word.
        inWord = c >= 0x80 || std::isalnum(c);
    }
    return DotTheIs(Strings::Lower(spaced));
}

// Narrow numbers are widened to 64 bits and a bool becomes text; a value of another kind passes
// unchanged.
ServiceValue ParameterValue(const ServiceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return SnakeCase(*text);
    if (const auto* number = std::get_if<int>(&value))
        return int64_t{*number};
    if (const auto* number = std::get_if<float>(&value))
        return double{*number};
    return std::holds_alternative<bool>(value) ? ValueText(value) : value;
}

void LogCurrency(const char* event, const std::string& amountKey, const std::string& placeKey,
                 int value, const std::string& name) {
    WhenReady([&] {
        auto& client = Service<AnalyticsClient>();
        // Session 9 still sends the extra event, with its number appended to the name; session 10
        // sends the standard one alone. The extra one goes first, so if it throws, the standard
        // event is skipped as well.
        if (const int session = PlayerPreb::PlayerSession(); session <= kLastEarlySession)
            client.LogEvent(FirebaseEvent::PLAY_START_COUNT + std::to_string(session),
                            {{amountKey, value}, {placeKey, name}});
        client.LogEvent(event, {{AnalyticsClient::kParameterValue, value},
                                {AnalyticsClient::kParameterVirtualCurrencyName, name}});
    });
}

} // namespace

void FirebaseManager::LogEvent(const std::string& eventName, const ServiceValues& dictionary) {
    // Capturing by reference is sound because WhenReady calls this before LogEvent returns.
    const auto send = [&] {
        if (eventName.empty()) {
            Log::Warning("{}eventName IsNullOrEmpty", TAG);
            return;
        }
        // Tested after readiness, so debug mode still shows the warnings about analytics that is
        // not up.
        if (DebugMode::IsOn())
            return;
        // Entries with an empty key are dropped, and the rest keep their order.
        ServiceValues parameters;
        for (const auto& [key, value] : dictionary)
            if (!key.empty())
                parameters.emplace_back(Strings::Lower(key), ParameterValue(value));
        const std::string name = EventName(eventName);
        Service<AnalyticsClient>().LogEvent(name, parameters);
        Log::Info("{}LogEvent: {}", TAG, name);
    };
    WhenReady(send, " " + eventName);
}

void FirebaseManager::LogEarnVirtualCurrency(int value, const std::string& name) {
    LogCurrency(AnalyticsClient::kEventEarnVirtualCurrency, FirebaseEvent::PARAM_EARN_MONEY,
                FirebaseEvent::PARAM_EARN_MONEY_POSITON, value, name);
}

// The amount goes out with the sign it came with; the event name, not a minus, marks it as
// spending.
void FirebaseManager::LogSpendVirtualCurrency(int value, const std::string& name) {
    LogCurrency(AnalyticsClient::kEventSpendVirtualCurrency, FirebaseEvent::PARAM_SPEND_MONEY,
                FirebaseEvent::PARAM_SPEND_MONEY_POSITON, value, name);
}

void FirebaseManager::SetUser(const std::string& title, const ServiceValue& property) {
    if (!IsReady())
        return;
    try {
        // Sent as plain text, without the snake case or lower-casing that LogEvent applies.
        const std::string text = ValueText(property);
        Service<AnalyticsClient>().SetUserProperty(title, text);
        Log::Info("{}SetUser: {} property: {}", TAG, title, text);
    } catch (const std::exception& error) {
        Log::Error("{}SetUser: {}", TAG, error.what());
    }
}

void FirebaseManager::LogException(const std::exception& exception) {
    WhenReady([&] { Service<CrashReporter>().LogException(exception); });
}

void FirebaseManager::LogATTrackingStatus() {
    IsReady();
}

void FirebaseManager::SetUserId() {
    WhenReady([] {
        // Both ids are read before anything is sent, so if either read throws, no property and no
        // event goes out.
        const std::string userId = Service<Device>().UniqueIdentifier();
        const std::string attributionId = Service<AttributionClient>().InstallId();
        SetUser("user_id", userId);
        SetUser("appsflyer_id", attributionId);
        // The properties above keep the ids as read, while these copies pass through SnakeCase:
        // "AB12" arrives as "a_b12".
        LogEvent("set_user_property", {{"user_id", userId},
                                       {"appsflyer_id", attributionId},
                                       {"advertising_id", ""},
                                       {"ironSource_id", ""}});
    });
}

void FirebaseManager::LogTutorial(int step, bool complete, int totalStep) {
    WhenReady([&] {
        SendAsIs(complete ? AnalyticsClient::kEventTutorialComplete
                          : AnalyticsClient::kEventTutorialBegin,
                 {});
        // Step 2 of 5 gives "tutotial_2_5" for begin and complete alike; the standard event before
        // it tells which. In debug mode only the standard event is sent.
        LogEvent(fmt::format("tutotial_{}_{}", step, totalStep));
    });
}

void FirebaseManager::LogLevelUp(int level) {
    SendAsIs(AnalyticsClient::kEventLevelUp, {{AnalyticsClient::kParameterLevel, level}});
}

void FirebaseManager::LogLevelStart(const std::string& levelName) {
    SendAsIs(AnalyticsClient::kEventLevelStart,
             {{AnalyticsClient::kParameterLevelName, levelName}});
}

// The flag travels as a number, 1 for a win and 0 for a loss.
void FirebaseManager::LogLevelEnd(const std::string& levelName, bool success) {
    SendAsIs(AnalyticsClient::kEventLevelEnd, {{AnalyticsClient::kParameterLevelName, levelName},
                                               {AnalyticsClient::kParameterSuccess, int{success}}});
}

} // namespace Base
