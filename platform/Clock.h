#pragma once

#include <string>

// Times are days, as date-time values: whole days since 1899-12-30 plus the fraction of the day.

// The local wall time, millisecond resolution. For file names and log headers.
double Now();

// A monotonic clock in days from an arbitrary origin, at the clock's full resolution. For
// deadlines and elapsed times, so that changing the system clock neither stops nor prolongs a run.
double MonotonicNow();

// Seconds between two clock readings, rounded to 5 decimal places with halves to even.
double UplynuleSekundy(double t0, double t1);

// "hh:mm:ss" (hours may have more digits, minutes and seconds 0 … 59) as a duration in days.
// Raises EConvertError for anything else.
double StrToTime(const std::string& text);
