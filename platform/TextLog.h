#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// How a text log treats a file that is already there.
enum class TOtevreniLogu {
    Novy,     // created anew, old contents dropped
    Pripojit, // lines are added after the old ones; a missing file is created
};

// A text file written one line at a time. Every line is handed to the system as soon as it is
// written, so a crash or a kill of the program loses no finished line. Each write is whole or not
// there at all: when the system takes only part of it (a full disk, a file size limit), the file
// is cut back to the end of the previous write. Raises EInOutError with a Czech text, naming the
// file, on every failure; after a failed write every later one fails too.
class TTextovyLog {
public:
    TTextovyLog(const std::string& soubor, TOtevreniLogu jak);
    // A new file that comes into being only with its first line whole in it: the line is written
    // to a temporary file that then replaces soubor, so a failure leaves whatever was there.
    TTextovyLog(const std::string& soubor, const std::string& hlavicka);
    // Closes the file; a failure there is not reported (call Zavri to have it reported).
    ~TTextovyLog();

    TTextovyLog(const TTextovyLog&) = delete;
    TTextovyLog& operator=(const TTextovyLog&) = delete;

    // Writes the line and "\n". UTF-8 text is written byte for byte.
    void ZapisRadek(const std::string& radek);
    // Writes the text without ending the line, handed to the system at once as a line is.
    void Zapis(const std::string& text);
    // Closes the file and has the system put it on the disk; writing afterwards raises
    // EInOutError. Closing again does nothing.
    void Zavri();

    bool Otevreny() const { return vystup_.is_open(); }
    const std::string& Soubor() const { return soubor_; }

private:
    void Otevri(std::ios::openmode rezim);

    std::string soubor_;
    std::ofstream vystup_;
    bool selhal_ = false;
};

// Has a write past the process's file size limit (ulimit -f) fail as on a full disk, instead of
// ending the process with SIGXFSZ: a log then cuts back to its last whole line and says so.
void ZapisNadLimitSelze();

// A text file cut off by the end of a process: drops a last line without its "\n" (a line being
// written), so that nothing reads it as data. Returns the number of whole lines left; nothing is
// done to a missing file (0 lines).
long long OrizniNaCeleRadky(const std::string& soubor);
// Keeps the first radku whole lines of the file and drops the rest; raises EInOutError when the
// file has fewer or cannot be cut.
void PonechRadky(const std::string& soubor, long long radku);
// Cuts the file back to its first bajtu bytes (a missing one may stay missing for 0); raises
// EInOutError when it is shorter or cannot be cut. These three refuse anything but a regular file
// (OverBeznySoubor).
void ZkratSoubor(const std::string& soubor, std::uintmax_t bajtu);
