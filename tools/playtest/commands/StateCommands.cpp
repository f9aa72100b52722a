/*
 * Lets a script print the game's state and test single values of it. A test reads its field afresh
 * on every poll, as JSON, and compares it with the wanted word as text or as a number. The same
 * printer serves output, comparison and failure messages, so a script can compare with what it
 * sees printed.
 */
#include "playtest/commands/Command.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"
#include "playtest/runner/State.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string Print(const Json& value) {
    // -1 keeps everything on one line, and `replace` swaps invalid UTF-8 for a replacement
    // character where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A field of the state, a coordinate of the car ("position.y") or a preference ("pref.Gara").
Json ReadField(const std::string& name) {
    // Only the first dot divides, so `pref.a.b` asks for the preference `a.b`.
    const size_t dot = name.find('.');
    const std::string field = name.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (field == "pref") {
        const StoredValue* value = Service<Stores>().prefs.Find(part);
        // A preference that is not stored reads as null and does not throw, so `expect pref.KEY ==
        // null` tests for its absence.
        return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
    }

    Json state = ReadState();
    // The letters follow one another, so `z` minus `x` gives index 2.
    if (field == "position" && (part == "x" || part == "y" || part == "z"))
        return state[field][part[0] - 'x'];
    if (!state.contains(name))
        throw Failure("the state has no such field");
    return state[name];
}

bool Holds(const Json& actual, const std::string& test, const std::string& wanted) {
    // Strings are compared without the quotes that JSON would print around them.
    const std::string text = actual.is_string() ? actual.get<std::string>() : Print(actual);
    if (test == "has" || test == "lacks")
        return (text.find(wanted) != std::string::npos) == (test == "has");

    // NaN stands for "not a number" on either side, and fails every ordering.
    const double a = actual.is_number() ? actual.get<double>() : NAN;
    const double b = ParseNumber(wanted).value_or(NAN);
    // The tolerance belongs to equality alone: 1.99995 passes both `== 2` and `< 2`.
    const bool equal = text == wanted || std::abs(a - b) < 1e-4;
    const std::map<std::string, bool> tests{{"==", equal},  {"!=", !equal}, {"<", a < b},
                                            {"<=", a <= b}, {">", a > b},   {">=", a >= b}};
    if (!tests.contains(test))
        throw Failure("the tests are == != < <= > >= has lacks");
    return tests.at(test);
}

void Expect(Game& game, Arguments& arguments) {
    const std::string field = arguments.Text();
    const std::string test = arguments.Text();
    const std::string wanted = arguments.Text();
    // Without S the time limit is zero. The message reads the field again, so it shows the value
    // at the moment of failure.
    if (!game.WaitUntil(arguments.Seconds(0),
                        [&] { return Holds(ReadField(field), test, wanted); }))
        throw Failure(field + " is " + Print(ReadField(field)));
}

} // namespace

Commands StateCommands() {
    return {
        {"state", "", "prints the state as one line of JSON",
         [](Game& game, Arguments&) { *game.options().output << Print(ReadState()) << std::endl; }},
        {"expect", "FIELD OP VALUE [S]",
         "tests a state field, position.y or pref.KEY with == != < <= > >= has lacks", Expect},
    };
}

} // namespace playtest
