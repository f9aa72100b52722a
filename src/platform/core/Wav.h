#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// A sound as a 16-bit PCM WAV file holds it, mono or stereo.
struct Wav {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples; ///< Channels interleaved.

    /// Throws ContentError.
    static Wav Read(const std::filesystem::path& file);
    /// Throws std::runtime_error.
    void Write(const std::filesystem::path& file) const;

    float Seconds() const { return static_cast<float>(samples.size()) / channels / sampleRate; }
};
