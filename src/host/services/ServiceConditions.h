#pragma once

#include "platform/services/Device.h"
#include "platform/services/ServiceTask.h"
#include "platform/storage/EnumNames.h"

#include <filesystem>

namespace host {

enum class Behaviour {
    Normal,
    NoFill,     ///< The ad network has no ad. Other services are not affected.
    Failure,    ///< Every request is answered with an error.
    FailedShow, ///< Ads and consent forms load, but cannot be shown.
    Silence,    ///< No request is ever answered.
    Offline,
};
constexpr EnumNames NamesOf(Behaviour) {
    return {"Behaviour", "Normal NoFill Failure FailedShow Silence Offline"};
}

/// How one local service answers.
struct ServiceCondition {
    float delay = 0.05f; ///< Seconds of real time.
    Behaviour behaviour = Behaviour::Normal;

    /// Has `answer` called after the delay, unless the service is silent. It is given the error
    /// that the request meets, if any.
    void Answer(std::function<void(const MaybeError&)> answer) const;
    MaybeError Error() const;
};

/// The weather that the local services work in, from services.json in the data folder:
///
///     {"offline": false, "platform": "Android", "ads": {"delay": 3, "behaviour": "NoFill"}}
///
/// Reach it through `Service`; a change holds from the next request.
struct ServiceConditions {
    bool offline = false; ///< The whole device has no connection.
    DevicePlatform platform = DevicePlatform::Desktop;
    ServiceCondition ads{.delay = 0.1f};
    ServiceCondition consent;
    ServiceCondition analytics;
    ServiceCondition remoteConfig;
    ServiceCondition messaging;
    ServiceCondition crashReports;
    ServiceCondition attribution;

    /// A missing file gives the defaults; so does a malformed one, or one that `ReadSideFile`
    /// refuses, after an error in the log.
    static ServiceConditions Read(const std::filesystem::path& file);
};

/// Those of the running engine.
ServiceConditions& Conditions();

} // namespace host
