#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/text/TextStyle.h"

#include <string>

struct TextLayout;

/// UTF-8 text, sharp at any scale. It understands `<b>`, `<i>`, `<size=48>`, `<size=80%>`,
/// `<color=#ffcc00>` and `<color=red>` with their closing tags, `<icon=cart>` for a glyph of the
/// icon font and `<sprite=ui/coin>` for a picture. Anything else in angle brackets is shown.
class Text : public Graphic {
public:
    TextStyle style;
    /// Raised when the text has changed, and with it the room that it needs.
    Event<> onLayoutChanged;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    /// Markup shown before whatever text is set, such as the coin in front of a price.
    void SetPrefix(std::string markup);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;
    /// True when it sticks out of its rectangle even at its smallest size.
    bool Overflows() const;

    Vec2 PreferredSize() const override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    /// A layout, and what it was made for.
    struct Cache {
        std::shared_ptr<const TextLayout> layout;
        TextStyle style;
        Vec2 box;
    };

    const TextLayout& LaidOut(Cache& cache, Vec2 box) const;

    std::string m_text;
    std::string m_prefix;
    mutable Cache m_drawn;
    mutable Cache m_measured;
};
