#pragma once

#include <chrono>
#include <string>

// Durations, limits and readings of the monotonic clock are seconds. Wall times are days, as
// date-time values (whole days since 1899-12-30 plus the fraction of the day), for the dates that
// file names and log headers show.
using TSekundy = std::chrono::duration<double>;
inline constexpr double sekundZaDen = 86400;

// A clock read instead of the system's while it is installed: for runs whose outputs must be the
// same bytes each time, as in the comparison of a run split over processes with a whole one.
class THodiny {
public:
    virtual ~THodiny() = default;
    virtual double Ted() const = 0;         // what Now gives
    virtual TSekundy Monotonni() const = 0; // what MonotonicNow gives
};
// Installs hodiny (not owned; null: the system's clock again) and returns the one it replaces.
THodiny* InstalujHodiny(THodiny* hodiny);

// The local wall time, millisecond resolution. For file names and log headers.
double Now();

// A monotonic clock from an arbitrary origin, at the clock's full resolution. For deadlines and
// elapsed times, so that changing the system clock neither stops nor prolongs a run.
TSekundy MonotonicNow();

// Seconds between two clock readings, rounded to 5 decimal places with halves to even.
double UplynuleSekundy(TSekundy t0, TSekundy t1);

// "hh:mm:ss" (hours may have more digits, minutes and seconds 0 … 59) as a duration.
// Raises EConvertError for anything else.
TSekundy StrToTime(const std::string& text);

// The date of a date-time value as "d.M.yyyy" ("5.3.2026"), for log headers. A negative value
// counts whole days back from 1899-12-30, its fraction still being the time of that day. Raises
// EConvertError outside the years 1 … 9999 and for a value that is not finite.
std::string DateToStr(double datum);

// The time of day of a date-time value as "H:mm:ss" ("8:05:03"), whole seconds, for log headers.
// Same range and errors as DateToStr.
std::string TimeToStr(double datum);

// A date-time value as ISO 8601 local time with milliseconds, "2026-12-15T12:00:00.000"; same range
// and errors as DateToStr.
std::string DateTimeToIso(double datum);
// The value of such a text, to the millisecond. Raises EConvertError for any other text.
double IsoToDateTime(const std::string& text);
