#pragma once

#include "analytics/FirebaseStatus.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"
#include "platform/services/MessagingClient.h"
#include "platform/services/ServiceValue.h"

#include <atomic>

class ItemData;

namespace Base {

enum class IAPStatus { Show, Click, Success, Failed };
constexpr EnumNames NamesOf(IAPStatus) {
    return {"IAPStatus", "Show Click Success Failed"};
}

/// Brings analytics, remote configuration and messaging up once per run, and is the one way to
/// report to them. Nothing is queued: a report made before analytics is ready is lost with a
/// warning.
class FirebaseManager : public Component {
public:
    using StatusCallback = std::function<void(FirebaseStatus)>;

    static constexpr auto TAG = "Firebase ";

    static inline Ref<FirebaseManager> instance;
    static inline PerRun<std::string> FirebaseToken;
    static inline PerRun<ServiceValues> DefaultRemoteConfig;
    static inline PerRun<std::optional<PushMessage>> FirebaseMessage;

    void Awake() override;

    // Start-up

    /// Gives each of its three waiting phases `timeOut` seconds of game time.
    static Routine DoCheckStatus(ServiceValues remoteDefaultConfig, float timeOut);
    /// Of the dependency check; `Faulted` without an instance.
    static FirebaseStatus Status();
    static void SetStatus(FirebaseStatus value);
    static FirebaseStatus AnalyticStatus() { return m_analyticStatus; }
    static FirebaseStatus RemoteStatus() { return m_remoteStatus; }
    static FirebaseStatus MessageStatus() { return *m_messageStatus->value; }
    static bool IsConnected();
    static void LogStatus();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const PushMessage& message);

    // Reports

    /// Names leave lower-cased and cut to 32 characters, texts in snake case. Silent in debug mode.
    static void LogEvent(const std::string& eventName, const ServiceValues& dictionary = {});
    static void LogEarnVirtualCurrency(int value, const std::string& name);
    static void LogSpendVirtualCurrency(int value, const std::string& name);
    static void SetUser(const std::string& title, const ServiceValue& property);
    static void LogException(const std::exception& exception);
    static void LogATTrackingStatus();

    static void SetUserId();
    static void LogItem(const std::string& eventName, const ItemData& item);
    static void LogIAP(const std::string& productId, IAPStatus status);
    static void LogTutorial(int step, bool complete, int totalStep);
    static void LogLevelUp(int level);
    static void LogLevelStart(const std::string& levelName);
    static void LogLevelEnd(const std::string& levelName, bool success);

    // Remote values

    /// Fetches and activates the remote values, once per run. Answers at most once.
    static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours,
                                     float timeOut);
    static void FetchAsync(StatusCallback status, int cacheExpirationHours);

    /// Each gives the default when the key is missing or its value cannot be read.
    static std::string RemoteGetValueString(const std::string& title,
                                            const std::string& defaultValue);
    static int RemoteGetValueInt(const std::string& title, int defaultValue);
    static bool RemoteGetValueBoolean(const std::string& title, bool defaultValue);
    static float RemoteGetValueFloat(const std::string& title, float defaultValue);
    static std::optional<std::vector<uint8_t>> RemoteGetValueArray(const std::string& title);

private:
    /// A status that a worker thread writes. The worker shares it, so it may answer after the run.
    struct SharedStatus {
        explicit SharedStatus(FirebaseStatus first = FirebaseStatus::Initialing)
            : value(std::make_shared<std::atomic<FirebaseStatus>>(first)) {}

        std::shared_ptr<std::atomic<FirebaseStatus>> value;
    };

    static Routine WaitWhile(FirebaseStatus (*read)(), FirebaseStatus busy, float timeOut);
    static void LogTaskErrors(const ServiceTask& task);
    static FirebaseStatus TaskOutcome(const ServiceTask& task, const std::string& operation);
    static void CheckDependencies();
    static void StartAnalytics();
    static void StartRemoteConfig(const ServiceValues& defaults);
    static void StartMessaging();
    static void OnFetched(const ServiceTask& task, const StatusCallback& answer);

    static constexpr NextFrame waitTime{}; ///< Between two looks at a status.

    SharedStatus status{FirebaseStatus::UnAvailable};

    static inline PerRun<FirebaseStatus> m_analyticStatus{FirebaseStatus::Initialing};
    static inline PerRun<FirebaseStatus> m_remoteStatus{FirebaseStatus::Initialing};
    static PerRun<SharedStatus> m_messageStatus;
};

} // namespace Base
