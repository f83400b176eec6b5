#pragma once

#include <string>

// The SHA-256 digest of a file's bytes as 64 lower-case hex digits; raises EInOutError when the
// file cannot be read or is not a regular file.
std::string Sha256Souboru(const std::string& soubor);
// The same for bytes in memory.
std::string Sha256(const std::string& data);
