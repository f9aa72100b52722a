#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/ui/RectTransform.h"

#include <string>

class CanvasScaler;

/// Watches the size of the UI root, and adapts the canvas scaler to the shape of the screen.
class ScreenUtils : public Component {
public:
    enum class ScreenOrientation { Portrait, Landscape };

    struct UIScreenRect {
        Vec2 size;
        Vec2 position;
        Vec2 ratio; ///< The long side to the short one, in lowest terms.
    };

    /// The scaler's match for screens wider than `ratio`.
    struct DeviceScreenRatioScale {
        std::string name;
        glm::ivec2 ratio{1, 1};
        float scale = 0;

        float ratioScale() const { return static_cast<float>(ratio.x) / ratio.y; }
    };

    static inline PerRun<ScreenOrientation> currentOrientation;
    static inline PerRun<UIScreenRect> uiScreenRect;

    Ref<RectTransform> uiRectTransform; ///< Unless set, the first on or below its own object.
    Ref<CanvasScaler> canvasScaler;
    std::vector<DeviceScreenRatioScale> deviceScreenRatioScales; ///< The first that fits is used.
    Event<Vec2> onSizeChanged;
    /// The bands 12:9, 15:9, 18:9 and 21:9, each raised with `scaleRatio`.
    Event<float> is129, is159, is189, is219;

    /// For a builder: fills an empty list with the four usual rows and takes the object's scaler.
    void FillDefaults();
    void UpdateUIScreenRect();
    /// How much to scale things for this shape of screen. It also sets the scaler's match and
    /// raises the band's event.
    float scaleRatio();

    /// The greatest common divisor.
    static int Factor(int a, int b);
    static float DeviceDiagonalSizeInInches();

    void LateUpdate() override;

private:
    void ApplyMatch();

    Rect uiRect;
    float screenRatio = 1.78f; ///< The long side over the short one.
};
