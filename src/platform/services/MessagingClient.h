#pragma once

#include "platform/services/ServiceTask.h"

struct PushMessage {
    std::string title;
    std::string body;
};

/// Receives push messages.
class MessagingClient {
public:
    virtual ~MessagingClient() = default;

    /// Asks the player to allow notifications. `done` may run on any thread.
    virtual void RequestPermission(TaskCallback done) = 0;

    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const PushMessage&)> onMessageReceived;
};
