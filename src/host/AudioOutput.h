#pragma once

#include <cstdint>
#include <map>
#include <memory>

struct AudioClip;
struct Voice;
struct Wav;

namespace host {

/// Makes the running engine's voices heard, through OpenAL. With no device it does nothing.
class AudioOutput {
public:
    enum class Target { Device, Memory };

    explicit AudioOutput(Target target);
    ~AudioOutput();

    /// Catches up with the engine. Call it after each frame.
    void Update();

    /// For `Target::Memory`: mixes the next `seconds` onto the end of `recording`.
    void Record(double seconds, Wav& recording);

private:
    struct Device;

    unsigned OpenSource(const Voice& voice);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void CloseFinished();

    std::unique_ptr<Device> m_device;       ///< Null when there is none.
    std::map<uint64_t, unsigned> m_sources; ///< By voice id.
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> m_buffers;
};

} // namespace host
