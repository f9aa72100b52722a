#include "platform/scene/DateTime.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

TEST(DateTime, CountsTicksFromYearOneAndRoundTripsAsText) {
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, 621'355'968'000'000'000);
    const DateTime leapEve = DateTime::Parse("2028-02-28T23:59").value();
    EXPECT_EQ(leapEve.AddSeconds(61).ToText(), "2028-02-29T00:00:01");
    EXPECT_EQ(leapEve.Date(), DateTime::Parse("2028-02-28"));
    EXPECT_EQ(leapEve.AddSeconds(1e300).Year(), 9999);
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "yesterday", "2026-02-30", "2026-13-01", "0000-01-01",
                             "2026-01-31T24:00", "2026/01/31", "2026-01-31T09:00:00Z"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

namespace {

/// An engine given no start time, in a time zone of the test's choosing.
class DeviceCalendar : public EngineTest {
protected:
    DeviceCalendar() {
        Quit();
        engine = std::make_unique<Engine>(EngineConfig{.dataDir = dataDir.Path()});
    }
    ~DeviceCalendar() override {
        if (m_zone)
            setenv("TZ", m_zone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    /// `zone` in the POSIX form, whose offset counts hours west of Greenwich.
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    /// The device's clock read now in a zone `east` ahead of Greenwich, to the whole second.
    static DateTime DeviceNow(std::chrono::minutes east) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        return DateTime::FromParts(1970, 1, 1)
            .AddSeconds(static_cast<double>((now.time_since_epoch() + east).count()));
    }

    /// True when the calendar lies between two readings of the device's clock, give or take the
    /// second that each reading drops.
    bool FollowsTheDevice(std::chrono::minutes east) {
        const DateTime before = DeviceNow(east);
        const DateTime now = Calendar::Now();
        const DateTime after = DeviceNow(east);
        return before.AddSeconds(-1) <= now && now <= after.AddSeconds(1);
    }

private:
    std::optional<std::string> m_zone =
        getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(DeviceCalendar, FollowsTheDevicesClockInItsZoneWhateverTheEnginesTime) {
    using std::chrono::minutes;
    const struct {
        const char* zone;
        minutes east;
    } cases[] = {{"UTC0", minutes(0)},
                 {"IST-5:30", minutes(5 * 60 + 30)},
                 {"PST+8", minutes(-8 * 60)},
                 {"NZST-12", minutes(12 * 60)}};
    for (const auto& [zone, east] : cases) {
        SetZone(zone);
        EXPECT_TRUE(FollowsTheDevice(east)) << zone << ": " << Calendar::Now().ToText();
        // A long stay in the background and a run of frames are the device's to count.
        engine->SkipRealTime(3 * 3600);
        RunFrames(3);
        EXPECT_TRUE(FollowsTheDevice(east)) << zone << " later: " << Calendar::Now().ToText();
    }
}

using StartedCalendar = EngineTest;

TEST_F(StartedCalendar, CountsTheEnginesRealTimeFromTheStart) {
    EXPECT_EQ(Calendar::Now(), startTime);
    engine->SkipRealTime(3 * 3600);
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_NEAR(Calendar::Now().SecondsSince(startTime), 3 * 3600 + 1, 1e-3);
}

} // namespace
