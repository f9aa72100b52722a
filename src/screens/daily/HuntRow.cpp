/*
 * Runs the tweens of a row's bar and flash, and stops them when the row is disabled. The flash is
 * a chain: the layer fades in, the row swells, then both go back together.
 */
#include "screens/daily/HuntRow.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

#include <fmt/format.h>

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFlashInSeconds = 0.2f;
constexpr float kBeatSeconds = 0.1f;
constexpr float kBeatScale = 1.05f;

} // namespace

void HuntRow::OnDisable() {
    Tween::KillAll(m_bar);
    StopFlash();
}

void HuntRow::FillTo(Image& bar, float share) {
    // Kept so that OnDisable can stop the tween on it.
    m_bar = bar;
    Tween::KillAll(bar);
    TweenFill(bar, glm::clamp(share, 0.0f, 1.0f), kFillSeconds).SetEase(Ease::Linear).SetRealTime();
}

void HuntRow::Flash() {
    StopFlash();
    TweenFade(*layer, 1, kFlashInSeconds).SetRealTime().OnComplete(this, [this] {
        TweenScale(transform(), kBeatScale, kBeatSeconds).SetRealTime().OnComplete(this, [this] {
            TweenFade(*layer, 0, kBeatSeconds).SetRealTime();
            TweenScale(transform(), 1.0f, kBeatSeconds).SetRealTime();
        });
    });
}

void HuntRow::StopFlash() {
    // A flash cut short leaves the row part way, up to 1.05 times its size, so scale and alpha are
    // put back by hand.
    Tween::KillAll(transform());
    transform().SetLocalScale(Vec3(1));
    if (layer) {
        Tween::KillAll(layer);
        layer->color.a = 0;
    }
}

std::string HuntRow::ProgressText(float progress, bool isMeasured) {
    return isMeasured ? fmt::format("{:.2f}", progress) : fmt::format("{}", progress);
}
