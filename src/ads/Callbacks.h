#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/ServiceTask.h"

#include <utility>

// Hearing from the ad network and answering a caller, safely.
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

inline std::string MessageOf(const MaybeError& error) {
    return error ? error->what() : "Unknown Error";
}

} // namespace Base::Ads
