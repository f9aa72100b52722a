#pragma once

#include <string>

class AudioSource;
class GameObject;
class VehicleController;

namespace scenes {

/// Creates the audio player of the run, and has every button click through it.
void CreateSoundControl();

/// A sound that comes from `object` whenever that becomes active, such as "Sounds/Siren". Like all
/// sounds of the world it is muted while the HUD is hidden.
AudioSource& AddWorldSound(GameObject& object, const std::string& path, bool loop = false);

/// Gives a vehicle its engine, tyre, nitro and crash sounds. `pitch` is the engine's voice, from
/// about 0.8 for a lorry to 1.25 for a racer. Call it inside a builder.
void AddVehicleSounds(VehicleController& vehicle, float pitch = 1);

} // namespace scenes
