/*
 * Checks the life of engine services: asking for one that was not provided, the order in which
 * they are destroyed, and when providing is refused. The small service types write to a string
 * owned by the test, which therefore has to outlive Quit().
 */
#include "platform/scene/World.h"
#include "platform/services/AnalyticsClient.h"
#include "support/EngineTest.h"

namespace {

using EngineServices = EngineTest;

/// Notes its end, and what it could still reach then.
struct Noted {
    std::string name;
    std::string* notes = nullptr;

    ~Noted() {
        if (notes)
            *notes += name + " at frame " + std::to_string(Time::FrameCount()) + "; ";
    }
};
struct First : Noted {};
struct Second : Noted {
    // Runs before the destructor of Noted, so its findings stand ahead of the name in the notes.
    // It looks up both services to show that First is still listed while Second no longer is.
    ~Second() {
        if (notes)
            *notes += std::string(Engine::Current().Find<First>() ? "first there, " : "") +
                      (Engine::Current().Find<Second>() ? "second listed; " : "");
    }
};
struct Unlisted {};

template <class T>
std::string MissingMessage() {
    try {
        Service<T>();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(EngineServices, OneNobodyProvidedIsAClearErrorAndIsNotMadeOnDemand) {
    EXPECT_EQ(MissingMessage<Unlisted>(), "no (anonymous namespace)::Unlisted has been provided");
    EXPECT_EQ(MissingMessage<AnalyticsClient>(), "no AnalyticsClient has been provided");
    EXPECT_EQ(engine->Find<Unlisted>(), nullptr);
}

TEST_F(EngineServices, TheyGoDownInReverseOrderOfProvidingWhoeverAskedFirst) {
    std::string notes;
    engine->Provide<First>(std::make_unique<First>()).notes = &notes;
    engine->Provide<Second>(std::make_unique<Second>()).notes = &notes;
    // Used in the opposite order to providing, to show that use has no bearing on the order of
    // destruction.
    Service<Second>().name = "second";
    Service<First>().name = "first";
    RunFrames(3);

    Quit();
    // Each is unlisted as it goes, while the engine's own clock outlives them both.
    EXPECT_EQ(notes, "first there, second at frame 3; first at frame 3; ");
}

TEST_F(EngineServices, AllAreInPlaceBeforeTheFirstFrame) {
    engine->Provide<First>(std::make_unique<First>());
    // A second service of the same type is refused even before the first frame; after it, new
    // types are refused as well.
    EXPECT_THROW(engine->Provide<First>(std::make_unique<First>()), std::logic_error);
    RunFrames();
    EXPECT_THROW(engine->Provide<Second>(std::make_unique<Second>()), std::logic_error);
    EXPECT_EQ(engine->Find<Second>(), nullptr);
}

} // namespace
