#pragma once

#include "platform/ui/builder/Node.h"

namespace scenes {

/// Once per engine: registers the "AdsManager" template, and lets the ad and consent services draw
/// in the game's theme.
void RegisterAds();

/// Creates the ads object with its toast, consent flow, debug panel and full-screen rectangle,
/// unless it exists. It lasts the whole run.
void CreateAdsManager();

/// A card of 620 x 132 with an `AdmobNativeUI`. It stays empty until an ad has loaded.
ui::Node BuildNativeAd(ui::Node parent);

/// A full-screen panel with an `AdmobMrecInter`, hidden until its `CheckToShow`.
ui::Node BuildMrecInterstitial(ui::Node parent);

} // namespace scenes
