/*
 * Loads a sound from its WAV file; callers leave the extension off the path.
 */
#include "platform/audio/AudioClip.h"

#include "platform/scene/Resources.h"

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return std::make_shared<AudioClip>(
        AudioClip{path, Wav::Read(Resources::PathOf(path + ".wav"))});
}
