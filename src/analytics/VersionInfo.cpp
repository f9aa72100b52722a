/*
 * Shows the game version with the bundle version in brackets and counts taps on the button for the
 * debug mode. The text is written at Start and again whenever DataManager reports a load, because
 * the bundle version comes from there.
 */
#include "analytics/VersionInfo.h"

#include "analytics/DebugMode.h"
#include "data/profile/DataManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void VersionInfo::Awake() {
    if (!button)
        button = gameObject().GetComponent<Button>();
    if (button)
        button->onClick.Add(this, [] {
            DebugMode::SetCount(DebugMode::Count() + 1);
            Log::Info("VersionInfo {} click", DebugMode::Count());
        });
    DataManager::OnLoaded->Add(this, [this](auto&&...) { UpdateVersionInfo(); });
}

void VersionInfo::UpdateVersionInfo() {
    if (version)
        version->SetText(fmt::format("VERSION {} [{}]", Engine::Current().Config().version,
                                     DataManager::BundleVersion()));
}

// Looks for a Text on this object when none is assigned and keeps it, so a later UpdateVersionInfo
// also has a label to write to.
void VersionInfo::SetText(const std::string& text) {
    if (!version)
        version = gameObject().GetComponent<Text>();
    if (version)
        version->SetText(text);
}
