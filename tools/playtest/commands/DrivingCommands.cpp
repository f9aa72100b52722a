#include "playtest/commands/Command.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"

#include <map>
#include <sstream>

namespace playtest {
namespace {

void Hold(Game& game, Arguments& arguments) {
    static const std::map<std::string, Key> kControls{
        {"throttle", Key::Up}, {"brake", Key::Down},      {"left", Key::Left},
        {"right", Key::Right}, {"handbrake", Key::Space}, {"nitro", Key::Shift}};
    std::istringstream names(arguments.Text());
    for (std::string name; std::getline(names, name, '+');) {
        if (!kControls.contains(name))
            throw Failure("the controls are throttle, brake, left, right, handbrake and nitro");
        Service<Input>().SetKey(kControls.at(name), true);
    }
    game.Wait(arguments.Seconds());
    Service<Input>().ReleaseAll();
}

} // namespace

Commands DrivingCommands() {
    return {
        {"hold", "CONTROL+CONTROL S", "holds any of throttle brake left right handbrake nitro",
         Hold},
    };
}

} // namespace playtest
