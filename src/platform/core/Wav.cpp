/*
 * Reads and writes WAV files as a chain of chunks, each a four-letter name, a length and a body.
 * Reading looks up the format and the data by name, so other chunks may stand between them, and
 * checks the format before the samples are copied. Writing builds the inner chunks first, because
 * the outer one needs their total length.
 */
#include "platform/core/Wav.h"

#include "platform/core/Content.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "WAV fields are copied as they lie");

namespace {

constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFileHeaderSize = 12;

// Copied to and from the file as a whole, so the order and the widths of the fields matter. They
// add up to 16 bytes with no padding between them.
struct Format {
    uint16_t encoding = 1; ///< PCM.
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
};

/// Empty when the file has no such chunk, or ends inside it.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &file[at + name.size()], sizeof size);
        // `substr` stops at the end of the file, so a body shorter than `size` means the chunk is
        // cut off.
        const std::string_view body = file.substr(at + kChunkHeaderSize, size);
        if (body.size() == size && file.substr(at).starts_with(name))
            return body;
        // Bodies of odd length are followed by a padding byte: one of 5 bytes takes 8 + 5 + 1 =
        // 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

std::string Chunk(const char* name, const void* body, size_t size) {
    const auto length = static_cast<uint32_t>(size);
    return std::string(name)
        .append(reinterpret_cast<const char*>(&length), sizeof length)
        .append(static_cast<const char*>(body), size);
}

} // namespace

Wav Wav::Read(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    const std::string_view header = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    Format format;
    if (!bytes.starts_with("RIFF") || header.size() < sizeof format || data.size() < 4)
        throw ContentError(fmt::format("{}: not a whole WAV file", file.string()));

    // A longer format chunk is accepted, and what follows the first 16 bytes is ignored.
    std::memcpy(&format, header.data(), sizeof format);
    // Also keeps zero channels and a zero rate away from the divisions below and in `Seconds`.
    if (format.encoding != 1 || format.bitsPerSample != 16 || format.channels < 1 ||
        format.channels > 2 || format.sampleRate < 1 || format.sampleRate > 384000)
        throw ContentError(fmt::format("{}: must be 16-bit PCM, mono or stereo", file.string()));

    Wav wav{format.channels, static_cast<int>(format.sampleRate)};
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, of which 4 are kept.
    wav.samples.resize(data.size() / sizeof(int16_t) / wav.channels * wav.channels);
    std::memcpy(wav.samples.data(), data.data(), wav.samples.size() * sizeof(int16_t));
    return wav;
}

void Wav::Write(const std::filesystem::path& file) const {
    Format format;
    format.channels = static_cast<uint16_t>(channels);
    format.sampleRate = sampleRate;
    format.bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    // Stereo at 44100 has 4 bytes in a frame and so 176400 in a second.
    format.bytesPerSecond = sampleRate * format.bytesPerFrame;
    // The data needs no padding byte, as samples of two bytes always make an even length.
    const std::string body = "WAVE" + Chunk("fmt ", &format, sizeof format) +
                             Chunk("data", samples.data(), samples.size() * sizeof(int16_t));

    std::ofstream out(file, std::ios::binary);
    // Flushed before the test, so that a write the stream was still holding back can fail here
    // too.
    if (!(out << Chunk("RIFF", body.data(), body.size()) << std::flush))
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}
