// Local time stamps. The offset is derived from the local and UTC calendar
// times of the same moment rather than from a time-zone database, so that it
// is right for the moment given (daylight saving included).
#include "vesk/timestamp.h"

#include <cstdio>

const char* vesk_timestamp(time_t moment) {
    static char buffer[64];
    struct tm local;
    struct tm utc;
    if (!localtime_r(&moment, &local) || !gmtime_r(&moment, &utc)) return nullptr;
    // Minutes apart, corrected when the two fall on different days; a day
    // difference other than +-1 is a year boundary seen from the other side.
    // Zones a fraction of an hour off UTC keep their minutes ("+05:30").
    int offset = (local.tm_hour - utc.tm_hour) * 60 + (local.tm_min - utc.tm_min);
    int days = local.tm_yday - utc.tm_yday;
    if (days == 1 || days < -1)
        offset += 24 * 60;
    else if (days == -1 || days > 1)
        offset -= 24 * 60;
    const char sign = offset < 0 ? '-' : '+';
    const int magnitude = offset < 0 ? -offset : offset;
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, sign, magnitude / 60, magnitude % 60);
    return buffer;
}

const char* vesk_timestamp_now() {
    time_t now = std::time(nullptr);
    if (now == static_cast<time_t>(-1)) return nullptr;
    return vesk_timestamp(now);
}
