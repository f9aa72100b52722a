/*
 * Feeds made-up SDL events through host::EventPump and checks what the engine's Input service and
 * run state make of them. The Send helpers push one event on SDL's queue and poll the pump at
 * once, so a test can read the result on its next line.
 */
#include "host/EventPump.h"

#include "host/Window.h"
#include "platform/scene/Input.h"
#include "support/EngineTest.h"

#include <SDL2/SDL_events.h>

namespace {

class EventPumpTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        pump.Poll();
    }

    void SendKey(Uint32 type, SDL_Scancode scancode) {
        Send({.key = {.type = type, .keysym = {.scancode = scancode}}});
    }

    void SendWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    // Declared before the pump, which takes it by reference, so it is built first and destroyed
    // last.
    host::Window window{{.width = 800, .height = 400, .offScreen = true}};
    host::EventPump pump{*engine, window};
    Input& input = Service<Input>();
};

TEST_F(EventPumpTest, MouseAndFingersAreSeparateTouchesFromTheBottomLeft) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}});
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}});

    const std::vector<Touch>& touches = input.Touches();
    ASSERT_EQ(touches.size(), 3u) << "a hovering mouse is no touch";
    // SDL counts y down from the top: 400 - 100 = 300. The finger's place is a fraction of the
    // window: 0.5 * 800 = 400, and 1 is the bottom edge, 0.
    EXPECT_EQ(touches[0].position, Vec2(200, 300));
    EXPECT_EQ(touches[1].position, Vec2(400, 0));
    EXPECT_NE(touches[1].finger, touches[0].finger);
    EXPECT_EQ(touches[2].finger, touches[1].finger);
}

TEST_F(EventPumpTest, KeyIsHeldUntilBothOfItsKeysAreUpOrTheFocusGoes) {
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
    SendKey(SDL_KEYUP, SDL_SCANCODE_W);
    EXPECT_TRUE(input.IsHeld(Key::Up));

    // The Up key is still down here and its release never comes. If it still counted, the W
    // pressed and released below would leave Key::Up held.
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(input.IsHeld(Key::Up));
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    SendKey(SDL_KEYUP, SDL_SCANCODE_W);
    EXPECT_FALSE(input.IsHeld(Key::Up));
}

TEST_F(EventPumpTest, MinimisingPausesAndClosingAsksToQuit) {
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine->IsPaused());
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine->IsPaused());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(engine->IsQuitRequested());
}

} // namespace
