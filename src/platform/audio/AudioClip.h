#pragma once

#include "platform/core/Wav.h"

#include <memory>
#include <string>

/// A sound, held whole in memory: `Resources::Load<AudioClip>("Sounds/Click")`.
struct AudioClip {
    /// The asset `path` + ".wav". Throws ContentError.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    std::string path;
    Wav wav;
};
