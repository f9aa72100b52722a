#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Ref.h"
#include "platform/services/ServiceTask.h"

#include <utility>

// Small pieces that the adapters and the units share.
namespace Base::Ads {

/// A handler for the ad network, which may call it after `owner` has gone.
template <class Handler>
auto WhileAlive(Ref<Object> owner, Handler handler) {
    return [owner, handler](const auto&... args) {
        if (owner)
            handler(args...);
    };
}

/// Calls `callback`, if there is one. It works on a copy, as an answer may start a new request.
template <class Callback, class... Args>
void Answer(Callback callback, Args... args) {
    if (callback)
        callback(args...);
}

/// Calls `callback`, if there is one, for the last time.
template <class Callback, class... Args>
void AnswerAndForget(Callback& callback, Args... args) {
    Answer(std::exchange(callback, nullptr), args...);
}

inline std::string OrDefault(const std::string& text, const std::string& fallback = "default") {
    return text.empty() ? fallback : text;
}

inline std::string MessageOf(const MaybeError& error) {
    return error ? error->what() : "Unknown Error";
}

/// The id at `index`, which is first wrapped into the list; `fallback` when the list is empty.
std::string RotatedId(const std::vector<std::string>& ids, int& index, const std::string& fallback);

/// `id`, unless the settings ask for the network's public test unit of that format.
std::string IdOrTestUnit(AdType format, const std::string& id);

/// The end of a log line that says whether test units are on.
std::string TestUnitNote();

} // namespace Base::Ads
