// Local time stamps as the library writes them into file headers and the
// log file: "2024-05-17T14:03:09+02:00".
#pragma once

#include <ctime>

// The local time of the moment as "%04d-%02d-%02dT%02d:%02d:%02d%0+3d:00".
// The offset is whole hours (minutes always "00"). The text lies in one
// static buffer, overwritten by the next call. Null when the moment cannot
// be converted to a calendar time.
const char* vesk_timestamp(time_t moment);
// vesk_timestamp of the current time; null when the clock gives no time.
const char* vesk_timestamp_now();
