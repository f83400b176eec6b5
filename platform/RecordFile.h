#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// One fixed-size binary record; numbers are stored little-endian at byte offsets.
class TRecord {
public:
    // A record of the given size, all bytes zero.
    explicit TRecord(std::size_t velikost) : bajty_(velikost) {}

    std::size_t Size() const { return bajty_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bajty_; }
    std::vector<std::uint8_t>& Bytes() { return bajty_; }

    double GetDouble(std::size_t offset) const;
    std::int32_t GetInt32(std::size_t offset) const;
    std::uint32_t GetUInt32(std::size_t offset) const;
    void PutDouble(std::size_t offset, double v);
    void PutInt32(std::size_t offset, std::int32_t v);
    void PutUInt32(std::size_t offset, std::uint32_t v);

private:
    std::uint64_t Get(std::size_t offset, std::size_t n) const;
    void Put(std::size_t offset, std::size_t n, std::uint64_t v);

    std::vector<std::uint8_t> bajty_;
};

// What a reader does with a last record that is cut short.
enum class TRezimCteni {
    Tolerantni, // the bytes after the last whole record are ignored
    Prisny,     // reading them raises EInOutError
};

// Reads a file of fixed-size records. The file is read whole when opened.
class TRecordReader {
public:
    // Raises EInOutError when the file is missing, is not a regular file, or cannot be read.
    TRecordReader(const std::string& soubor, std::size_t velikostZaznamu,
                  TRezimCteni rezim = TRezimCteni::Tolerantni);

    // Tolerant: true when fewer than one record's bytes remain. Strict: true when no byte remains.
    bool Eof() const;
    // The next record; raises EInOutError at the end of the file and, in the strict mode, on a
    // short last record.
    TRecord Read();

private:
    std::string soubor_;
    std::size_t velikost_;
    TRezimCteni rezim_;
    std::vector<std::uint8_t> obsah_;
    std::size_t pozice_ = 0;
};

// Collects records and replaces the file with them at once: a temporary file in the same folder
// is written and then renamed over the target, so a failed save leaves the old file as it was.
class TRecordWriter {
public:
    TRecordWriter(std::string soubor, std::size_t velikostZaznamu);

    void Write(const TRecord& zaznam);
    // The bytes Commit writes.
    const std::vector<std::uint8_t>& Bytes() const { return obsah_; }
    // Writes the file; raises EInOutError, leaving the previous file untouched, when it cannot.
    void Commit();

private:
    std::string soubor_;
    std::size_t velikost_;
    std::vector<std::uint8_t> obsah_;
};

// Raises EInOutError "Není to běžný soubor: soubor" when soubor is there but is no regular file (a
// folder, a device, a pipe; a symlink counts as what it leads to): reading such a file may block
// or never end. A missing file passes.
void OverBeznySoubor(const std::string& soubor);
// The longest line a reader of the system's text files takes, in bytes.
inline constexpr std::size_t nejdelsiRadek = std::size_t{1} << 20;
// Reads the next line of soubor's stream into radek, without its "\n" and a "\r" before it (a file
// written with CRLF line ends reads as ours). True for a whole line; false at the end of the
// stream, also for a last line without its "\n" (cut by the end of a writing process: no data).
// Raises EInOutError naming soubor for a line longer than nejdelsiRadek.
bool CtiRadek(std::istream& vstup, std::string& radek, const std::string& soubor);

// The whole of a regular file's bytes. Raises EInOutError naming the file for a missing, unreadable
// or too large file and for anything that is not a regular file (a folder, a device, a pipe).
std::vector<std::uint8_t> NactiSoubor(const std::string& soubor);

// Has zapis write a temporary file beside soubor (soubor + ".part") and puts it in soubor's place
// only when the writing succeeded, so that a failed write leaves the previous file and no
// half-written one. The temporary file is on the disk before it takes the name, and the folder's
// new entry right after, so that a power cut leaves either file whole. That is for a missing file
// and a regular one the user may write; a symlink is followed (its target is written, the link
// stays), a device or a pipe is written directly, and a read-only file or a folder is refused.
// Raises EInOutError (also for what zapis raises) naming soubor, never the temporary file.
void ZapisPresDocasny(const std::string& soubor,
                      const std::function<void(const std::string&)>& zapis);
// Writes the bytes to soubor in that way.
void ZapisCele(const std::string& soubor, std::string_view obsah);

// Files that replace their previous ones together: Pridej writes each to its temporary file (as
// ZapisPresDocasny does, on the disk), Nahrad then puts them all in place, one rename each in the
// order they were added. Until Nahrad every previous file stays as it was; a temporary file not
// put in place goes with the object. Raises EInOutError naming the file the user knows.
class TNahradaSouboru {
public:
    TNahradaSouboru() = default;
    ~TNahradaSouboru();
    TNahradaSouboru(const TNahradaSouboru&) = delete;
    TNahradaSouboru& operator=(const TNahradaSouboru&) = delete;

    void Pridej(const std::string& soubor, std::string_view obsah);
    void Nahrad();

private:
    struct TSoubor {
        std::string soubor; // as the user named it
        std::string cil;    // where it goes: a symlink's target
        std::string docasny;
    };
    std::vector<TSoubor> soubory_;
};
// Has the system put what was written to the file (or the entries of the folder) on the disk;
// false when it cannot.
bool NaDisk(const std::string& soubor);
