/*
 * Builds the garage's four screens and stores three in UIInstance; the gift picker is created
 * first and handed to the car list, whose gift button opens it.
 */
#include "scenes/garage/GarageScreens.h"

#include "scenes/garage/GarageWidgets.h"
#include "screens/garage/UIChooseCar.h"
#include "screens/garage/UIGaraCustom.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

namespace scenes {

void AddGarageScreens(ui::Node canvas, UIInstance& screens) {
    screens.uiGaraCustom = garage::BuildCustomisation(canvas);
    screens.uiGara = garage::BuildCarList(canvas, screens, garage::BuildGiftPicker(canvas));
    screens.uIChooseCar = garage::BuildChooser(canvas);
}

} // namespace scenes
