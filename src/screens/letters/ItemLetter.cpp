/*
 * Shows the model of one letter and, when the player's collider enters, plays the burst and sound,
 * hands the letter to the word bar and switches itself off.
 */
#include "screens/letters/ItemLetter.h"

#include "city/Player.h"
#include "city/sound/SoundControl.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/letters/UIGroupWord.h"

// Turns one model on and none off, so the others must already be inactive. A type without a model
// throws.
void ItemLetter::Init(LetterType type) {
    letterType = type;
    model.at(static_cast<size_t>(type))->SetActive(true);
}

void ItemLetter::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        CollectedAction();
}

void ItemLetter::CollectedAction() {
    // The burst has to outlive the pickup.
    particle->gameObject().SetParent(gameObject().Parent(), true);
    particle->Play();
    SoundControl::PlayEffect("Sounds/Coin");
    UIGamePlayManager::Instance->uIGroupWord->GetLetter(letterType);
    gameObject().SetActive(false);
}
