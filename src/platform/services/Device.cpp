/*
 * Sorts platforms into Apple and others, and screens addresses before the platform's own
 * OpenWebPage gets them.
 */
#include "platform/services/Device.h"

#include "platform/core/Log.h"

#include <algorithm>

bool Device::IsApple() const {
    return Platform() == DevicePlatform::IPhone || Platform() == DevicePlatform::Mac;
}

void Device::OpenUrl(const std::string& url) {
    const bool isWebPage = url.starts_with("http://") || url.starts_with("https://");
    // Spaces and control characters below them are refused; as unsigned values, UTF-8 bytes from
    // 128 up pass.
    if (isWebPage && std::ranges::all_of(url, [](unsigned char c) { return c > ' '; }))
        OpenWebPage(url);
    else
        Log::Warning("Not opening \"{}\": it is not an http or https address", url);
}
