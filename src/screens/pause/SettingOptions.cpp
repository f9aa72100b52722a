/*
 * Each kind of row applies its choice to the running game, saves it through PlayerPreb and marks
 * itself as chosen. A click first unmarks every row in the matching list of UISetting, so no row
 * has to know which one was chosen before.
 */
#include "screens/pause/SettingOptions.h"

#include "data/PlayerPreb.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingControls.h"
#include "screens/pause/UISetting.h"
#include "screens/root/UIInstance.h"

void ChildQuality::Click() {
    for (const auto& row : UIInstance::Instance->uISetting->childQualities)
        row->Off();
    Quality::SetLevel(static_cast<int>(qualityType));
    PlayerPreb::SetQuality(static_cast<int>(qualityType));
    On();
}

void ChildQuality::On() {
    txtTitle->color = kBlack;
    box->SetActive(true);
}

void ChildQuality::Off() {
    box->SetActive(false);
    txtTitle->color = kWhite;
}

void BtnChildControl::Click() {
    for (const auto& row : UIInstance::Instance->uISetting->btnChildControls)
        row->Off();
    On();
    // A number outside the range of SteeringMode leaves the current steering as it is, though it
    // is still saved and the row is still marked.
    if (mobileController >= 0 && mobileController <= static_cast<int>(SteeringMode::Wheel))
        Service<DrivingControls>().mode = static_cast<SteeringMode>(mobileController);
    PlayerPreb::SetCarControl(mobileController);
}

void BtnChildControl::On() {
    txtTitle->color = kBlack;
    main->SetSprite(on);
}

void BtnChildControl::Off() {
    main->SetSprite(off);
    txtTitle->color = kWhite;
}
