#pragma once

#include "platform/scene/Component.h"

class Text;

/// The time trial's score: the sum of the speeds at which its checkpoints were passed.
class UIRadaMission : public Component {
public:
    Ref<Text> txtScore;
    Ref<Text> txtPlus;
    Ref<GameObject> gbPlus;
    float score = 0;

    void Plus();

    void OnDisable() override;

private:
    void ShowScore();
};
