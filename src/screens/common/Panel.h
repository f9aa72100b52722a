#pragma once

class Component;
class UIAnim;

/// The animated panel on a screen's own object.
UIAnim& PanelOf(const Component& screen);

/// Shows a panel that the player must not miss: one that is on its way out comes back as soon as
/// it has gone, and one that is already up stays.
void Reopen(UIAnim& panel);

/// Hides one screen and shows another.
void SwapScreens(const Component& from, const Component& to);
