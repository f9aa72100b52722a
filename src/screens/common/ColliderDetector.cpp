/*
 * Tints an object's image, text and world text green when a touch begins and its ray hits a
 * matching collider, and puts the old colours back when a touch ends. `Awake` finds the parts and
 * stores their colours, and `Paint` skips those that the object lacks.
 */
#include "screens/common/ColliderDetector.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace {

template <class T>
void Remember(const GameObject& object, Ref<T>& component, Color& color) {
    component = object.GetComponent<T>();
    if (component)
        color = component->color;
}

} // namespace

void ColliderDetector::Awake() {
    if (!box)
        box = gameObject().GetComponent<BoxCollider>();
    // The colours are read once, here, so a colour set later is lost at the next restore.
    Remember(gameObject(), imageUI, imageUIColor);
    Remember(gameObject(), textUI, textUIColor);
    Remember(gameObject(), textMesh, textMeshColor);
}

void ColliderDetector::FixedUpdate() {
    const Input& input = Service<Input>();
    if (input.AnyTouch(TouchPhase::Began)) {
        // The ray leaves from this object along its own forward direction. Where the finger lands
        // plays no part, so a touch anywhere on the screen sets it off.
        const auto hit = Physics::Raycast(transform().Position(), transform().Forward(),
                                          Physics::kNoLimit, layerMask);
        if (hit) {
            Log::Info("RaycastHit3D:{}", hit->gameObject->name);
            const Color green{0, 1, 0, 1};
            // The match is by name, so a hit on another object with the same name counts too.
            if (hit->gameObject->name == gameObject().name)
                Paint(green, green, green);
        }
    }
    // Checked after the start of a touch, so if both fall in one step the old colours win. One
    // finger lifting is enough, even with others still down.
    if (input.AnyTouch(TouchPhase::Ended))
        Paint(imageUIColor, textUIColor, textMeshColor);
}

void ColliderDetector::Paint(Color image, Color text, Color worldText) {
    if (imageUI)
        imageUI->color = image;
    if (textUI)
        textUI->color = text;
    if (textMesh)
        textMesh->color = worldText;
}
