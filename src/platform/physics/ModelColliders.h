#pragma once

class Collider;
class GameObject;

/// Colliders for a model, described by the `extras` of its nodes:
///
///     "collider": "mesh", "convex", "box", "sphere" or "capsule"
///     "size", "center", "radius", "height": where left out, the node's mesh gives them
///     "trigger": true
///     "canopy": true: nothing touches it, and only the camera keeps out of it
///     "screen": true: nothing touches it, but it hides a car from the camera's sight
///     "tag": the object's tag, with or without a collider

/// Gives the object made from one node its collider; null when the node asks for none. Throws
/// ContentError.
Collider* AddNodeCollider(GameObject& object);

/// The same for an object made from a model, and for everything below it.
void AddModelColliders(GameObject& root);
