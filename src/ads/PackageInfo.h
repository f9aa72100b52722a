#pragma once

#include <string>
#include <vector>

namespace Base::Ads {

/// A package that the framework can be built with. Only tools look at these.
struct PackageInfo {
    static constexpr auto kArchiveExtension = ".pkg";

    std::string name;
    std::string displayName;
    std::string version;
    std::string dowloadUrl;
    bool isRequest = true;

    /// What to call the download.
    std::string fileName() const {
        const auto urlHas = [&](const char* part) {
            return dowloadUrl.find(part) != std::string::npos;
        };
        if (urlHas(kArchiveExtension) || urlHas("export=download"))
            return name + "-" + version + kArchiveExtension;
        return urlHas(".tgz") ? dowloadUrl.substr(dowloadUrl.rfind('/') + 1) : name + "-" + version;
    }
};

struct PackageInfoSettings {
    std::vector<PackageInfo> packages;
};

} // namespace Base::Ads
