#pragma once

#include "Base/ui/UIAnim.h"
#include "platform/ui/builder/Widgets.h"

/// The frames that screens are built in. Leave each one active: it is neither drawn nor touched
/// until its `Show`, which is safe from the moment the scene has woken. They may be nested.
namespace scenes {

/// A canvas whose size `ScreenUtils` follows. The one that holds the screens also needs a
/// `UIAnimManager`.
ui::Node FittedCanvas(const std::string& name, int sortOrder, GameObject* parent = nullptr);

/// A full-screen object with a `UIAnim`, which fades or slides in from `edge`. A panel that is a
/// direct child of another, with `NavigationType::None`, shows and hides with it.
ui::Node FadingPanel(ui::Node parent, const std::string& name,
                     NavigationType navigation = NavigationType::None);
ui::Node SlidingPanel(ui::Node parent, const std::string& name, MovePosition edge,
                      NavigationType navigation = NavigationType::None);

/// Makes a tap on `button` lock the input for a moment, so that the second half of a double tap
/// does not land in the scene that the first one loads.
ui::Node LockingInput(ui::Node button);

struct Popup {
    ui::Node root;   ///< Has the `UIAnim`; add the popup's own component here.
    ui::Node window; ///< Add the contents and `ui::CloseButton` here; the title covers the top 70.
    ui::Node title;
};

/// A dimmer and a titled window that springs up. At most 1700 x 860 fits every screen.
Popup BuildPopup(ui::Node parent, const std::string& name, const std::string& title, float width,
                 float height, ui::Hue hue = ui::Hue::Orange);

} // namespace scenes
