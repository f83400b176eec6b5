#pragma once

#include <string>

class TScene;

// The SHA-256 digest of a file's bytes as 64 lower-case hex digits; raises EInOutError when the
// file cannot be read or is not a regular file.
std::string Sha256Souboru(const std::string& soubor);
// The same for bytes in memory.
std::string Sha256(const std::string& data);

// The SHA-256 an output records for its scene: of the file's bytes while soubor names a file that
// can still be read, else of the bytes the scene would be saved as, soubor then cleared (the file
// is gone since the scene was loaded).
std::string Sha256Sceny(std::string& soubor, const TScene& scena);
