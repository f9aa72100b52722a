#pragma once

#include <string>

namespace host {

/// Hands `url` to the system's browser; a failure is logged.
void OpenInBrowser(const std::string& url);

} // namespace host
