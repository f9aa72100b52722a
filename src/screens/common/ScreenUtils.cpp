/*
 * Watches the UI root's rectangle after each frame's updates and, when it changes, publishes the
 * new size, orientation and ratio. `LateUpdate` stores the rectangle, `UpdateUIScreenRect` derives
 * the shared values and `screenRatio` from it, and `scaleRatio` turns that ratio into a match for
 * the scaler and a band event. The order matters, since the later steps read what the earlier ones
 * stored.
 */
#include "screens/common/ScreenUtils.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

#include <numeric>

namespace {

constexpr float kTabletInches = 6.5f;

struct Band {
    float upTo;
    float value;
    Event<float> ScreenUtils::*event;
};

// Sorted by `upTo`, as the binary search in `scaleRatio` needs. The infinite last row catches
// every wider screen.
constexpr Band kBands[] = {
    {1.0f, 1.22f, nullptr},
    {1.44f, 1.12f, &ScreenUtils::is129},
    {1.68f, 1.02f, &ScreenUtils::is159},
    {1.79f, 1.0f, &ScreenUtils::is159},
    {2.01f, 0.96f, &ScreenUtils::is189},
    {2.07f, 0.95f, &ScreenUtils::is189},
    {INFINITY, 0.9f, &ScreenUtils::is219},
};

// The limit is on the squared distance, so points less than 0.00001 apart count as the same.
bool Same(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

} // namespace

// A list that already has rows ends the call early, and the scaler is then left as it was too.
void ScreenUtils::FillDefaults() {
    if (!deviceScreenRatioScales.empty())
        return;
    deviceScreenRatioScales = {{"12:9", {12, 9}, 0},
                               {"15:9", {15, 9}, 0.4f},
                               {"18:9", {18, 9}, 0.6f},
                               {"21:9", {21, 9}, 0.8f}};
    canvasScaler = gameObject().GetComponent<CanvasScaler>();
}

void ScreenUtils::LateUpdate() {
    if (!uiRectTransform)
        uiRectTransform = gameObject().GetComponentInChildren<RectTransform>();
    if (!uiRectTransform)
        return;
    const Rect rect = uiRectTransform->LocalRect();
    if (Same(rect.Size(), uiRect.Size()) && Same(rect.min, uiRect.min))
        return;
    // Stored even when empty, so that a return to the former size counts as a change.
    uiRect = rect;
    if (rect.IsEmpty())
        return;
    DeviceDiagonalSizeInInches();
    UpdateUIScreenRect();
}

void ScreenUtils::UpdateUIScreenRect() {
    const Screen& screen = Service<Screen>();
    const Vec2 size = uiRect.Size();
    // Dividing by the common divisor gives lowest terms: 1920 by 1080 has 120, hence 16 to 9. The
    // floor of 1 avoids a division by zero when both sides are 0.
    const Vec2 ratio =
        screen.Size() / static_cast<float>(glm::max(Factor(screen.width, screen.height), 1));
    const bool landscape = size.x > size.y;
    currentOrientation = landscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    uiScreenRect = {size, uiRect.min, landscape ? ratio : Vec2(ratio.y, ratio.x)};
    // An empty rectangle would divide by zero, so the last ratio is kept.
    if (!uiRect.IsEmpty())
        screenRatio = landscape ? size.x / size.y : size.y / size.x;

    onSizeChanged.Raise(size);
    // `scaleRatio` does real work inside this log call: without it neither the scaler's match nor
    // the band event would follow the new size.
    Log::Info("Screen {} scaleRatio {}", landscape ? "Landscape" : "Portrait", scaleRatio());
}

float ScreenUtils::scaleRatio() {
    ApplyMatch();
    // Finds the first band whose `upTo` is not below the ratio: 1.78 passes 1.68 and lands on
    // 1.79, so it raises `is159` with 1.0.
    const Band& band = *std::ranges::lower_bound(kBands, screenRatio, {}, &Band::upTo);
    if (band.event)
        (this->*band.event).Raise(band.value);
    return band.value;
}

void ScreenUtils::ApplyMatch() {
    const auto& rows = deviceScreenRatioScales;
    if (rows.empty() || !canvasScaler)
        return;
    const auto row = std::ranges::find_if(
        rows, [this](const auto& candidate) { return candidate.ratioScale() < screenRatio; });
    canvasScaler->matchWidthOrHeight = (row == rows.end() ? rows.front() : *row).scale;
}

int ScreenUtils::Factor(int a, int b) {
    return std::gcd(a, b);
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
    const Screen& screen = Service<Screen>();
    // Each side is turned into inches before the diagonal is taken: 1080 by 1920 at 400 dpi is 2.7
    // by 4.8, about 5.5 inches.
    const float inches = glm::length(screen.Size() / screen.dpi);
    Log::Info("Getting device inches: {}", inches);
    if (inches > kTabletInches)
        Log::Info("Tablets: {}", inches);
    return inches;
}
