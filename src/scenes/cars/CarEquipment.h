#pragma once

#include "platform/scene/Ref.h"

#include <string>
#include <vector>

class Animator;
class DetachablePart;
class GameObject;
class ParticleSystem;

/// The effects, loose panels and helpers that a player car carries. `car` is an instance of its
/// model, still at the origin.
namespace scenes {

/// A stopped particle effect on a child of `parent`.
ParticleSystem& AddEffect(GameObject& parent, const std::string& preset);

/// One stopped flame for each exhaust.
std::vector<Ref<ParticleSystem>> AddNitroFlames(GameObject& car);

/// A burst over the front seats and one over the back. They outlast the glass that they come from.
std::vector<Ref<ParticleSystem>> AddGlassBursts(GameObject& car);

/// In the order in which they break off: the two bumpers, then the bonnet.
std::vector<Ref<DetachablePart>> AddLoosePanels(GameObject& car);

/// Over the roof, switched off.
GameObject& AddArrowModel(GameObject& car);

/// Switched off. Its state "CamWin" swings the view round to the car's nose.
Animator& AddWinCamera(GameObject& car);

} // namespace scenes
