/*
 * Reads one faulty JSON document in several wrong ways and checks that the ContentError begins
 * with the file's name and, for a field, the path down to it.
 */
#include "platform/core/Content.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Content, AnErrorNamesTheFileAndTheField) {
    const Content car =
        Content::Parse(
            R"({"cars": [{"speed": "fast", "paint": "#12345g", "at": [1], "mass": 1e39}]})",
            "a.json")["cars"]
            .Items()[0];
    // A speed that is present but is text makes Or() throw instead of giving its fallback. 1e39 is
    // a valid JSON number beyond a float's range of about 3.4e38, and the g in the paint is no hex
    // digit.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { car["speed"].Or(1.0f); }, "a.json: cars[0].speed: must be a number"},
        {[&] { car["mass"].Float(); }, "a.json: cars[0].mass: is too large"},
        {[&] { car["name"].String(); }, "a.json: cars[0].name: is missing"},
        {[&] { car["paint"].AsColor(); }, "a.json: cars[0].paint: must be a colour"},
        {[&] { car["at"].AsVec3(); }, "a.json: cars[0].at: must be a list of 3"},
        {[] { Content::Parse("{", "b.json"); }, "b.json: "},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            ADD_FAILURE() << "no error for " << message;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
}
