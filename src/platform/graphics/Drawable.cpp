/*
 * Enabling a drawable adds it to the Graphics service; disabling removes it.
 */
#include "platform/graphics/Drawable.h"

#include "platform/graphics/Graphics.h"
#include "platform/scene/Engine.h"

void Drawable::OnEnable() {
    Service<Graphics>().Add(*this);
}

void Drawable::OnDisable() {
    Service<Graphics>().Remove(*this);
}
