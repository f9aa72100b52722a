/*
 * Prints the hit points and picks their icon: 71 is green, 70 and 40 are yellow, 39 is red.
 */
#include "screens/hud/UICarHeal.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

void UICarHeal::showHP(float value) {
    hp->SetText(fmt::format("{}", value));
    imghp->SetSprite(value > 70 ? hpGreen : value >= 40 ? hpYellow : hpRed);
}
