#pragma once

#include "platform/scene/Component.h"

namespace Base {

/// Binds the remote keys to the game's settings and stored preferences. The values in use are the
/// defaults, so a key that the service lacks changes nothing. Needs the framework save loaded.
class FirebaseRemote : public Component {
public:
    /// Registers the defaults and waits for the services to start.
    static Routine Init();
    /// Fetches the remote values and, only when that succeeds, writes them back and saves.
    static Routine Get();
};

} // namespace Base
