#pragma once

class Engine;

// The engine's services whose types their own files keep to themselves. The engine makes each as it
// starts, in its written order; only the file that defines the type uses it.

namespace Resources {
void ProvideCache(Engine& engine);
}
void ProvideTweenPlayer(Engine& engine);
void ProvideTransformOffsets(Engine& engine);
void ProvideSpriteSheet(Engine& engine);
void ProvideMiniMapMarkers(Engine& engine);
