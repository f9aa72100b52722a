#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/text/TextStyle.h"

#include <string>

/// Text in the 3D world, centred on its object and read from the side that the object faces.
class WorldText : public Component {
public:
    TextStyle style{.size = 1}; ///< Its size is in metres.
    Color color = kWhite;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    void LateUpdate() override;

private:
    struct Look {
        std::string text;
        TextStyle style;
        Color color;

        bool operator==(const Look&) const = default;
    };

    std::string m_text;
    Look m_built;
};
