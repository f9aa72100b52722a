/*
 * Hides `item` on entry and shows it again on exit.
 */
#include "city/zones/CheckPoint.h"

#include "platform/scene/GameObject.h"

void CheckPoint::OnPlayerEnter() {
    item->SetActive(false);
}

void CheckPoint::OnPlayerExit() {
    item->SetActive(true);
}
