/*
 * Reads the conditions from a file and has services answer by them. A problem in the file travels
 * as an exception up to Read, which logs it and falls back to the defaults. At a request, Answer
 * settles the error and leaves the delivery to the ServiceClock.
 */
#include "host/services/ServiceConditions.h"

#include "host/services/ServiceClock.h"
#include "host/services/SideFile.h"
#include "platform/core/Log.h"
#include "platform/storage/RecordJson.h"

namespace host {

namespace {

void ReadCondition(const Content& json, ServiceCondition& condition) {
    // Without an entry the default stays: 0.1 s for ads and 0.05 s for the others.
    condition.delay = json["delay"].Or(condition.delay);
    if (condition.delay < 0)
        json["delay"].Fail("must not be negative");
    if (json.Has("behaviour"))
        condition.behaviour = ReadEnum<Behaviour>(json["behaviour"]);
}

ServiceConditions Parse(const Content& json) {
    ServiceConditions conditions;
    // Points into the local conditions, so ReadCondition changes them in place; a new service
    // needs an entry here to be accepted in the file.
    const std::map<std::string, ServiceCondition*> services{
        {"ads", &conditions.ads},
        {"consent", &conditions.consent},
        {"analytics", &conditions.analytics},
        {"remoteConfig", &conditions.remoteConfig},
        {"messaging", &conditions.messaging},
        {"crashReports", &conditions.crashReports},
        {"attribution", &conditions.attribution}};
    for (const auto& [name, value] : json.Members()) {
        if (name == "offline")
            conditions.offline = value.Bool();
        else if (name == "platform")
            conditions.platform = ReadEnum<DevicePlatform>(value);
        else if (services.contains(name))
            ReadCondition(value, *services.at(name));
        else
            value.Fail("is not a service");
    }
    return conditions;
}

} // namespace

MaybeError ServiceCondition::Error() const {
    // Tested before Failure, so a service set to Failure reports code 2, not 1, while the device
    // is offline. NoFill and FailedShow give no error here; code that heeds them checks the
    // behaviour itself, as LocalConsent does before it opens its form.
    if (behaviour == Behaviour::Offline || Conditions().offline)
        return ServiceError("No internet connection.", 2);
    if (behaviour == Behaviour::Failure)
        return ServiceError("Internal error.", 1);
    return std::nullopt;
}

void ServiceCondition::Answer(std::function<void(const MaybeError&)> answer) const {
    // The error is fixed now and bound to the answer, so a change during the delay does not touch
    // a pending one. A silent service drops the callback, so callers cannot count on being called.
    if (behaviour != Behaviour::Silence)
        Service<ServiceClock>().After(delay, std::bind_front(std::move(answer), Error()));
}

ServiceConditions ServiceConditions::Read(const std::filesystem::path& file) {
    try {
        if (const std::optional<std::string> text = ReadSideFile(file))
            return Parse(Content::Parse(*text, file.string()));
    } catch (const std::exception& error) {
        Log::Error("{}; the local services behave normally", error.what());
    }
    return {};
}

ServiceConditions& Conditions() {
    return Service<ServiceConditions>();
}

} // namespace host
