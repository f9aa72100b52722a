#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;

/// A letter of the current word, waiting somewhere in the city.
class ItemLetter : public Component {
public:
    LetterType letterType = LetterType::A;
    std::vector<Ref<GameObject>> model; ///< By `LetterType`, all inactive at first.
    Ref<ParticleSystem> particle;

    void Init(LetterType type);
    void CollectedAction();

    void OnTriggerEnter(Collider& other) override;
};
