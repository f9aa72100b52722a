#pragma once

#include "ads/AdTypes.h"

#include <string>

namespace Base::Ads {

/// Finds an ad for one request that has passed the gates. It tries the default network, then other
/// networks and formats in a fixed order, and sets a backup going when nothing is ready.
class FallbackChain {
public:
    /// `type` is `Inter` or `Reward`.
    FallbackChain(AdType type, AdResult result, const std::string& placement,
                  const std::string& item);

    static bool IsAnyReady(AdType format);

    void LogReadiness() const;
    void Run() const;

private:
    struct Step;

    static bool IsReady(AdMediation network, AdType format);
    bool Applies(const Step& step) const;
    void Take(const Step& step) const;
    void Show(AdMediation network, AdType format) const;
    void Rescue() const;
    const char* Tag() const;
    void Warn(const std::string& text) const;

    AdType m_type;
    AdMediation m_default;
    AdResult m_result;
    std::string m_placement;
    std::string m_item;
};

} // namespace Base::Ads
