#pragma once

#include <string>

// A real in the general form shown to the user: at most 15 significant digits, the shortest form,
// a decimal comma ("1,5", "1000", "1E-5"). The one place where numbers become user texts.
std::string FloatToStr(double v);

// A decimal integer as text.
std::string IntToStr(long long v);

// A count with its noun in the Czech form the number takes: "1 sloupec", "2 sloupce",
// "5 sloupců" (jeden for 1 and −1, dva for 2 … 4, pet for the rest).
std::string PocetSlovy(long long n, const char* jeden, const char* dva, const char* pet);

// A real written with "," as the decimal separator (an exponent is allowed). Leading and trailing
// blanks are ignored. Raises EConvertError for anything else, a "." included.
double StrToFloat(const std::string& text);

// A decimal integer that fits 32 bits. Raises EConvertError otherwise.
int StrToInt(const std::string& text);

// Replaces every "." by ",", as a real-valued field does when it is left.
std::string TeckyNaCarky(std::string text);

// A real with exactly d decimals and a decimal comma, as the window shows a time that changes
// ("3,0", "12,5"): its width does not jump as the value goes on.
std::string FloatToStrDesetinne(double v, int d);

// A real in machine-readable files (results, JSON, CSV): "." as the separator and the shortest
// text that reads back as the same double ("0.1", "1e-05", "nan", "inf").
std::string FloatToStrPresne(double v);
// Reads FloatToStrPresne's text back; raises EConvertError for anything else.
double StrToFloatPresne(const std::string& text);

// Fixed-point form x:w:d of the logs: d decimals with ".", right-aligned to at least w characters.
std::string FloatToStrF(double v, int w, int d);
