#pragma once

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/builder/Widgets.h"
#include "support/EngineTest.h"

/// An empty canvas on a screen of one pixel to the unit, and fingers to touch it with.
class UITest : public EngineTest {
protected:
    UITest() { Resize(1920, 1080); }

    static void Resize(int width, int height) {
        Service<Screen>().width = width;
        Service<Screen>().height = height;
    }

    static Vec2 CenterOf(ui::Node node) { return node.rect().ScreenRect().Center(); }

    /// Takes one frame.
    void Finger(TouchPhase phase, Vec2 pixel, int finger = 0) {
        Service<Input>().Push({finger, phase, pixel});
        RunFrames();
    }

    void Tap(ui::Node node) {
        Finger(TouchPhase::Began, CenterOf(node));
        Finger(TouchPhase::Ended, CenterOf(node));
    }

    ui::Node root = ui::Root("Canvas", 0);
};
