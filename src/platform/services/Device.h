#pragma once

#include "platform/storage/EnumNames.h"

#include <string>

enum class DevicePlatform { Desktop, Android, IPhone, Mac };
constexpr EnumNames NamesOf(DevicePlatform) {
    return {"DevicePlatform", "Desktop Android IPhone Mac"};
}

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The machine the game runs on, as far as the outside world is concerned.
class Device {
public:
    virtual ~Device() = default;

    virtual DevicePlatform Platform() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    /// The same from run to run.
    virtual std::string UniqueIdentifier() const = 0;

    bool IsApple() const;

    /// Opens an http or https page in the player's browser. Anything else is refused and logged.
    void OpenUrl(const std::string& url);

protected:
    virtual void OpenWebPage(const std::string& url) = 0;
};
