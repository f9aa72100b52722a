/*
 * Runs the update panel as a chain of routines and callbacks. DOShow opens the panel and waits; a
 * tap on the update button starts CheckForUpdate, whose answer goes to OnChecked, which either
 * starts UpdateApp or closes the panel. The active flag of content is what ends the wait in
 * DOShow, so hiding it lets the caller go on.
 */
#include "startup/InAppUpdate.h"

#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Base::FirebaseManager;

void InAppUpdate::Awake() {
    gameObject().KeepAcrossLoads();
    updateButton->onClick.Add(this, &InAppUpdate::ClickUpdate);
    laterButton->onClick.Add(this, &InAppUpdate::ClickLater);
}

void InAppUpdate::Start() {
    content->SetActive(false);
    updateStatus->SetText("It's take a few seconds...");
}

Routine InAppUpdate::CheckForUpdate(Answer isAvaiable) {
    if (Service<Device>().Platform() == DevicePlatform::Android)
        co_return;
    updateButton->interactable = false;
    Log::Warning("{}NOT SUPPORT PLATFORM", TAG);
    isAvaiable(false);
}

Routine InAppUpdate::DOShow(ErrorCallback onUpdateError, bool forceUpdate) {
    FirebaseManager::LogEvent("iau_show");
    OnUpdateError = std::move(onUpdateError);
    laterButton->gameObject().SetActive(!forceUpdate);
    // An earlier showing may have left both buttons disabled: ClickLater, for one, closes the
    // panel with them off.
    EnableButtons(true);
    content->SetActive(true);
    while (content->IsActiveSelf())
        co_await NextFrame{};
}

Routine InAppUpdate::UpdateApp(ErrorCallback onUpdateError) {
    // Moves the answer to the end of a frame.
    co_await EndOfFrame{};
    Log::Warning("{}NOT SUPPORT PLATFORM", TAG);
    onUpdateError("Not support platform");
}

void InAppUpdate::ClickUpdate() {
    FirebaseManager::LogEvent("iau_click_update");
    updateStatus->SetText("Getting Update info...");
    EnableButtons(false);
    StopAllRoutines();
    StartRoutine(CheckForUpdate([this](bool available) { OnChecked(available); }));
}

void InAppUpdate::ClickLater() {
    FirebaseManager::LogEvent("iau_click_later");
    EnableButtons(false);
    Close("later");
}

void InAppUpdate::OnChecked(bool available) {
    if (available)
        StartRoutine(UpdateApp([this](const std::string& error) { OnUpdateEnded(error); }));
    else
        Close("not_available");
}

// An empty error means success and hides the panel. With any other text the panel stays open and
// both buttons work again, so the player can retry or leave.
void InAppUpdate::OnUpdateEnded(const std::string& error) {
    if (OnUpdateError)
        OnUpdateError(error);
    if (error.empty())
        content->SetActive(false);
    else
        EnableButtons(true);
}

// The reason travels through the error callback, so its receiver must expect "later" and
// "not_available" beside real errors.
void InAppUpdate::Close(const std::string& reason) {
    if (OnUpdateError)
        OnUpdateError(reason);
    content->SetActive(false);
}

void InAppUpdate::EnableButtons(bool enabled) {
    updateButton->interactable = enabled;
    laterButton->interactable = enabled;
}
