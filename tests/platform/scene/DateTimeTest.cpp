#include "platform/scene/DateTime.h"

#include <gtest/gtest.h>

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
