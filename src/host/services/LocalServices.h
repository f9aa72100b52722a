#pragma once

#include <functional>
#include <string>

class Engine;

namespace host {

struct LocalServiceOptions {
    /// Is only given http and https addresses. Without it, no page is opened.
    std::function<void(const std::string& url)> openWebPage;
};

/// Provides every interface of platform/services with an implementation that needs no network.
void InstallLocalServices(Engine& engine, LocalServiceOptions options = {});

} // namespace host
