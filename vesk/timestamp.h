// Local time stamps as the library writes them into file headers and the
// log file: "2024-05-17T14:03:09+02:00".
#pragma once

#include <ctime>

// The local time of the moment as "YYYY-MM-DDThh:mm:ss+hh:mm", the offset
// from UTC with its real minutes ("+05:30", "-03:30"). The text lies in one
// static buffer, overwritten by the next call. Null when the moment cannot
// be converted to a calendar time.
const char* vesk_timestamp(time_t moment);
// vesk_timestamp of the current time; null when the clock gives no time.
const char* vesk_timestamp_now();
