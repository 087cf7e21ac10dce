// Local time stamps, including offsets across day and year boundaries.
#include <gtest/gtest.h>

#include <ctime>

#include "message_capture.h"
#include "vesk/timestamp.h"

namespace {

// Sets TZ for the scope and makes the C library read it, before and after.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) : env_("TZ", zone) { tzset(); }

private:
    struct Reread {
        ~Reread() { tzset(); }
    };
    Reread reread_;  // destroyed after env_ has restored TZ
    ScopedEnv env_;
};

TEST(Timestamp, OffsetOfTheMomentWithItsMinutes) {
    struct Case {
        const char* zone;
        time_t utc;
        const char* expected;
    } cases[] = {
        {"UTC0", 1718636589, "2024-06-17T15:03:09+00:00"},
        {"EST5", 1718636589, "2024-06-17T10:03:09-05:00"},
        {"JST-9", 1704139200, "2024-01-02T05:00:00+09:00"},  // local day ahead
        {"JST-9", 1704052800, "2024-01-01T05:00:00+09:00"},  // local year ahead
        {"EST5", 1704074400, "2023-12-31T21:00:00-05:00"},   // local year behind
        {"IST-5:30", 1718636589, "2024-06-17T20:33:09+05:30"},
        {"NST3:30", 1718636589, "2024-06-17T11:33:09-03:30"},
        {"IST-5:30", 1704050100, "2024-01-01T00:45:00+05:30"},  // local year ahead by minutes
        {"NST3:30", 1704078900, "2023-12-31T23:45:00-03:30"},   // local year behind by minutes
        {"XST0:30", 1718582400, "2024-06-16T23:30:00-00:30"},   // under an hour west
    };
    for (const Case& c : cases) {
        ScopedZone zone(c.zone);
        const char* stamp = vesk_timestamp(c.utc);
        ASSERT_NE(stamp, nullptr);
        EXPECT_STREQ(stamp, c.expected) << c.zone;
    }
}

TEST(Timestamp, NowHasTheStampShape) {
    const char* stamp = vesk_timestamp_now();
    ASSERT_NE(stamp, nullptr);
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        stamp, "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9][-+][0-9][0-9]:[0-5][0-9]"))
        << stamp;
}

}  // namespace
