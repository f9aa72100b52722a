#pragma once

#include "platform/ui/Rect.h"

#include <string>
#include <vector>

class Button;
class GameObject;

/// Questions about what the player sees and can touch. Positions are screen pixels. An object is
/// visible when it is active, not faded out, and not wholly off the screen or clipped away; it may
/// still be covered. The pointers hold until the end of the frame.
namespace UIQuery {

struct Found {
    GameObject* object = nullptr;
    Vec2 center{0}; ///< Of its visible part.
};

/// Without their tags, back to front.
std::vector<std::string> VisibleTexts();
/// The visible texts that stick out of their rectangles.
std::vector<std::string> OverflowingTexts();

/// The visible objects named `what` or whose text contains it. Those that a touch reaches come
/// first, then exact matches, then the topmost.
std::vector<Found> FindVisible(const std::string& what);

/// The object of the topmost graphic that catches a touch at `pixel`, or null.
GameObject* HitTest(Vec2 pixel);
/// The object that a press on `hit` goes to: itself or an ancestor, or null.
GameObject* PressTarget(GameObject* hit);
/// Whether a touch at its centre would press it, its button or something inside it.
bool IsReachable(const Found& found);

/// Everything that would answer a touch at its centre, back to front.
std::vector<Found> Tappables();
/// The button that the Back key would press, or null.
Button* BackButton();

} // namespace UIQuery
