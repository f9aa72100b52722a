#pragma once

#include "platform/scene/Component.h"

class Image;

/// What goal and achievement rows share: a progress bar that fills, and a flash when claimed. Both
/// run on real time, as the city stands still behind them.
class HuntRow : public Component {
public:
    Ref<Image> layer; ///< The flash, clear at rest.

    void OnDisable() override;

protected:
    void FillTo(Image& bar, float share);
    void Flash();
    /// Seconds and kilometres have two decimals; counts are written in their shortest form.
    static std::string ProgressText(float progress, bool isMeasured);

private:
    void StopFlash();

    Ref<Image> m_bar;
};
