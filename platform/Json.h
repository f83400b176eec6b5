#pragma once

// JSON values of the machine-readable outputs: built as ordered objects (members stay in the
// order they were added), written with the project's number rule.

#include <nlohmann/json.hpp>

#include <string>

using TJson = nlohmann::ordered_json;

// value on one line: ", " between items, ": " after a name, a real as FloatToStrPresne writes it
// and null where it is not finite; strings escaped as JSON, bad UTF-8 replaced.
std::string JsonText(const TJson& value);

// A document: an object with one member a line, indented by two; an array member with one item a
// line, indented by four; everything deeper on one line as JsonText writes it. Ends with a newline.
std::string JsonDokument(const TJson& objekt);
