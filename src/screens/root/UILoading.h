#pragma once

#include "platform/scene/Component.h"

/// The loading panel, and the only way the game changes scene after start-up.
class UILoading : public Component {
public:
    static constexpr auto kCity = "BigCity";
    static constexpr auto kGarage = "Garage";

    void LoadScence(const std::string& scence);

private:
    Routine LoadScenesASync(std::string scence);
};
