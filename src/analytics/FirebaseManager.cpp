/*
 * Brings the services up in a fixed order: the dependency check, then analytics, remote
 * configuration and messaging. DoCheckStatus drives the sequence. Apart from analytics, which
 * settles within its own call, each phase marks itself busy, starts a request whose callback
 * writes a status, and WaitWhile polls that status once a frame. The status variables are the only
 * link between callbacks and coroutine, so a phase must be marked busy before its request goes
 * out.
 */
#include "analytics/FirebaseManager.h"

#include "Base/Singleton.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteConfigClient.h"

namespace Base {

using enum FirebaseStatus;

// Starts at Initialing through SharedStatus's default argument.
PerRun<FirebaseManager::SharedStatus> FirebaseManager::m_messageStatus;

void FirebaseManager::Awake() {
    KeepFirstInstance(instance, *this);
}

// Faulted differs from Checking, so a wait on this status also ends when there is no instance.
FirebaseStatus FirebaseManager::Status() {
    return instance ? instance->status.value->load() : Faulted;
}

void FirebaseManager::SetStatus(FirebaseStatus value) {
    if (instance)
        *instance->status.value = value;
}

bool FirebaseManager::IsConnected() {
    return Service<Device>().Reachability() != NetworkReachability::NotReachable;
}

// The defaults come by value because the coroutine still needs them after it has been suspended.
Routine FirebaseManager::DoCheckStatus(ServiceValues remoteDefaultConfig, float timeOut) {
    if (!instance) {
        Log::Error("{}NULL", TAG);
        co_return;
    }

    CheckDependencies();
    co_await WaitWhile(Status, Checking, timeOut);
    // A check that ran out of time still reads Checking and stops here too. An answer after that
    // changes the status but starts no service.
    if (Status() != Available)
        co_return;

    StartAnalytics();
    // With no defaults the remote status stays Initialing, and DoFetchRemoteData, which asks for
    // Completed, answers Faulted.
    if (!remoteDefaultConfig.empty()) {
        StartRemoteConfig(remoteDefaultConfig);
        co_await WaitWhile(RemoteStatus, Initialing, timeOut);
    }
    // Reached whatever came of the remote configuration; its failure or timeout does not hold
    // messaging back.
    StartMessaging();
    co_await WaitWhile(MessageStatus, Initialing, timeOut);
}

Routine FirebaseManager::WaitWhile(FirebaseStatus (*read)(), FirebaseStatus busy, float timeOut) {
    for (float elapsed = 0; read() == busy && elapsed < timeOut; elapsed += Time::Delta())
        co_await waitTime;
}

void FirebaseManager::CheckDependencies() {
    SetStatus(Checking);
    Log::Info("{}CheckDependencies: Checking", TAG);
    try {
        // Reads the instance without a test, so the caller must have made sure of it, as
        // DoCheckStatus does. The callback holds a copy of the shared status and never touches the
        // instance.
        Service<AnalyticsClient>().CheckAndFixDependencies(
            [status = instance->status](auto result) {
                if (result != AnalyticsClient::Dependencies::Available) {
                    Log::Error("{}CheckDependencies: UnavailableOther", TAG);
                    return;
                }
                *status.value = Available;
                Log::Info("{}CheckDependencies: Available", TAG);
            });
    } catch (const std::exception& error) {
        Log::Error("{}CheckDependencies: {}", TAG, error.what());
    }
}

void FirebaseManager::StartAnalytics() {
    m_analyticStatus = Initialing;
    Log::Info("{}Analytics Initialing", TAG);
    try {
        Service<AnalyticsClient>().SetCollectionEnabled(true);
        // The reports require exactly this value; any other makes them warn and send nothing.
        m_analyticStatus = Initialized;
        Log::Info("{}Analytics Initialized", TAG);
    } catch (const std::exception& error) {
        Log::Error("{}Analytics Initialized {}", TAG, error.what());
        m_analyticStatus = UnkownError;
    }
}

void FirebaseManager::StartRemoteConfig(const ServiceValues& defaults) {
    DefaultRemoteConfig = defaults;
    m_remoteStatus = Initialing;
    Log::Info("{}RemoteConfig Initialing", TAG);
    try {
        Service<RemoteConfigClient>().SetDefaults(defaults, [](const ServiceTask& task) {
            m_remoteStatus = TaskOutcome(task, "RemoteConfig SetDefaultsAsync");
        });
    } catch (const std::exception& error) {
        m_remoteStatus = Faulted;
        Log::Error("{}RemoteConfig Initialized {}", TAG, error.what());
    }
}

void FirebaseManager::StartMessaging() {
    // The copy points at the same atomic as m_messageStatus, so what the callback writes shows in
    // MessageStatus.
    const SharedStatus status = m_messageStatus;
    *status.value = Initialing;
    Log::Info("{}Messaging Initialing", TAG);
    try {
        auto& messaging = Service<MessagingClient>();
        // Both handlers are in place before permission is requested, so a token or message that
        // follows at once finds them.
        messaging.onTokenReceived = OnTokenReceived;
        messaging.onMessageReceived = OnMessageReceived;
        messaging.RequestPermission([status](const ServiceTask& task) {
            *status.value = TaskOutcome(task, "Messaging RequestPermissionAsync");
        });
        Log::Info("{}Messaging Initialized", TAG);
    } catch (const std::exception& error) {
        *status.value = Faulted;
        Log::Error("{}Messaging Initialized {}", TAG, error.what());
    }
}

FirebaseStatus FirebaseManager::TaskOutcome(const ServiceTask& task, const std::string& operation) {
    switch (task.state) {
    case ServiceTask::State::Canceled: Log::Info("{}{} Canceled", TAG, operation); return Canceled;
    case ServiceTask::State::Faulted:
        Log::Info("{}{} Encounted an error", TAG, operation);
        LogTaskErrors(task);
        return Faulted;
    case ServiceTask::State::Completed:
        Log::Info("{}{} Completed", TAG, operation);
        return Completed;
    case ServiceTask::State::Running: break;
    }
    // A task still running maps to the busy value, which keeps WaitWhile waiting; the other three
    // outcomes end the wait.
    return Initialing;
}

void FirebaseManager::LogTaskErrors(const ServiceTask& task) {
    for (const ServiceError& error : task.errors)
        Log::Error("{}{}", error.code ? fmt::format("Error.{}: ", *error.code) : "", error.what());
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    FirebaseToken = token;
    Service<AttributionClient>().SetUninstallToken(token);
    // The token itself is kept out of the log.
    Log::Info("{}Received a registration token", TAG);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    // Holds the latest message only; a newer one replaces it.
    FirebaseMessage = message;
}

} // namespace Base
