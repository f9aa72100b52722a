/*
 * Passes the URL to SDL and turns a nonzero result into a warning.
 */
#include "host/Browser.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace host {

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace host
