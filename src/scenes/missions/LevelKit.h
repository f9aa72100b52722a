#pragma once

#include <string_view>

class GameObject;

namespace scenes {

/// Puts a piece of "levels/kit" under `parent`, with its colliders, its words and its spin.
GameObject& AddKitPiece(GameObject& parent, std::string_view piece);

/// Shows the object on the minimap while it is active, at the rim when it is far away.
void MarkAsFinish(GameObject& object);
void MarkAsCheckpoint(GameObject& object);

} // namespace scenes
