#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A failure that an outside service reports or throws.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& message, std::optional<int> code = {})
        : std::runtime_error(message), code(code) {}

    std::optional<int> code; ///< The service's own error number, when it gave one.
};

/// Absent when all went well.
using MaybeError = std::optional<ServiceError>;

/// How an asynchronous operation of a service ended.
struct ServiceTask {
    enum class State { Running, Completed, Faulted, Canceled };

    State state = State::Completed;
    std::vector<ServiceError> errors;

    static ServiceTask Ended(const MaybeError& error) {
        return error ? ServiceTask{State::Faulted, {*error}} : ServiceTask{};
    }
};

/// Called at most once. A service that hangs never calls it, so callers keep their own time-out.
using TaskCallback = std::function<void(const ServiceTask&)>;
