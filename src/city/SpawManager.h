#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// The places where things appear in the free city.
class SpawManager : public Component {
public:
    std::vector<Ref<Transform>> normalPos;
    std::vector<Ref<Transform>> garaPos; ///< The garage exits, by entrance id.
    std::vector<Ref<Transform>> wordPos; ///< One for each letter of a word.
};
