/*
 * Answers what is on the screen and what a touch would press, walking the canvases anew for each
 * question and keeping nothing in between. Two walks carry the rest: ForEachVisible, which pays no
 * heed to what covers an object, and HitTest, which does. Both go from back to front, and the
 * order of the results and the choice of the topmost depend on that.
 */
#include "platform/ui/UIQuery.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace UIQuery {
namespace {

constexpr float kFaintest = 0.05f;

/// `text` is null unless the object shows some.
void ForEachVisible(const std::function<void(const Found&, const Text* text)>& visit) {
    WalkCanvases(WalkFor::Touching, [&](const PlacedRect& placed) {
        const Rect visible = placed.VisibleRect();
        if (placed.tint.a < kFaintest || visible.IsEmpty())
            return;
        const auto* text = dynamic_cast<const Text*>(placed.rectTransform->roles().graphic.Get());
        // A disabled or faint text loses its words here, but its object is still visited.
        const bool shown = text && text->IsEnabled() && text->color.a >= kFaintest;
        visit({&placed.rectTransform->gameObject(), visible.Center()}, shown ? text : nullptr);
    });
}

std::vector<std::string> TextsWhere(bool (*condition)(const Text&)) {
    std::vector<std::string> texts;
    ForEachVisible([&](const Found&, const Text* text) {
        if (text && !text->PlainText().empty() && condition(*text))
            texts.push_back(text->PlainText());
    });
    return texts;
}

// An object counts as within itself.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor)
        object = object->Parent();
    return object != nullptr;
}

bool TakesPresses(const GameObject& object) {
    return object.GetComponent<PointerDownHandler>() || object.GetComponent<PointerUpHandler>() ||
           object.GetComponent<PointerClickHandler>();
}

} // namespace

std::vector<std::string> VisibleTexts() {
    return TextsWhere([](const Text&) { return true; });
}

std::vector<std::string> OverflowingTexts() {
    return TextsWhere([](const Text& text) { return text.Overflows(); });
}

std::vector<Found> FindVisible(const std::string& what) {
    std::vector<std::pair<int, Found>> ranked;
    ForEachVisible([&](const Found& found, const Text* text) {
        const std::string plain = text ? text->PlainText() : "";
        // A name matches just as a whole, a text also in part.
        const bool exact = found.object->name == what || plain == what;
        if (exact || plain.find(what) != plain.npos)
            ranked.emplace_back(exact, found);
    });
    // The rank becomes 3 for reachable and exact, 2 for reachable, 1 for exact and 0 for neither.
    // It is asked after the walk and for matches alone, since each answer takes a walk of its own.
    for (auto& [rank, found] : ranked)
        rank += IsReachable(found) ? 2 : 0;
    // Sorted upwards and then read backwards, which puts the highest rank first and, thanks to the
    // stable sort, the topmost first within a rank.
    std::ranges::stable_sort(ranked, {}, &std::pair<int, Found>::first);

    std::vector<Found> best;
    for (auto entry = ranked.rbegin(); entry != ranked.rend(); ++entry)
        best.push_back(entry->second);
    return best;
}

GameObject* HitTest(Vec2 pixel) {
    GameObject* topmost = nullptr;
    WalkCanvases(WalkFor::Touching, [&](const PlacedRect& placed) {
        const Graphic* graphic = placed.rectTransform->roles().graphic.Get();
        // The clip is tested in screen pixels, the rectangle in its own space, so that a turned or
        // scaled one is hit where it is drawn. A later match lies on top and replaces the earlier
        // one.
        if (graphic && graphic->raycastTarget && graphic->IsEnabled() && placed.blocksRaycasts &&
            placed.clip.Contains(pixel) && placed.rect.Contains(placed.toScreen.Undo(pixel)))
            topmost = &graphic->gameObject();
    });
    return topmost;
}

GameObject* PressTarget(GameObject* hit) {
    while (hit && !TakesPresses(*hit))
        hit = hit->Parent();
    return hit;
}

bool IsReachable(const Found& found) {
    GameObject* pressed = PressTarget(HitTest(found.center));
    // The first comparison lets a label count through its button, the second a panel through
    // something inside it. The null test comes first, or two missing targets would pass as equal.
    return pressed && (pressed == PressTarget(found.object) || IsWithin(pressed, found.object));
}

std::vector<Found> Tappables() {
    std::vector<Found> tappables;
    ForEachVisible([&](const Found& found, const Text*) {
        const auto* control = found.object->GetComponent<Control>();
        // Something that takes presses but is no Control has no say in whether it can react, so it
        // stays.
        if (TakesPresses(*found.object) && (!control || control->CanReact()))
            tappables.push_back(found);
    });
    // Drops what is covered at its centre, even by a child that takes the press itself.
    std::erase_if(tappables, [](const Found& found) {
        return PressTarget(HitTest(found.center)) != found.object;
    });
    return tappables;
}

Button* BackButton() {
    Button* topmost = nullptr;
    // The last match is the topmost. A back button covered by a dialog is not among the tappables,
    // so it cannot answer.
    for (const Found& found : Tappables())
        if (auto* button = found.object->GetComponent<Button>(); button && button->isBack)
            topmost = button;
    return topmost;
}

} // namespace UIQuery
