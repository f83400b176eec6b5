/*
 * Reads whole files into memory and replaces files by renaming a finished temporary one over them.
 * A reader loads its bytes through NactiSoubor and cuts records from them; a writer gathers bytes
 * until Commit hands them to ZapisCele. A write first has CilZapisu resolve the target, then
 * ZapisDocasny fills and syncs the temporary file, and PolozNaMisto renames it. TNahradaSouboru
 * splits those steps between Pridej and Nahrad, so that several files are fully written before the
 * first is replaced.
 */
#include "RecordFile.h"

#include "Errors.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <system_error>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Builds the number from its lowest byte up, whatever the machine's own byte order: the bytes 01
// 02 00 00 give 0x0201 = 513. n may be at most 8, the width of the result.
std::uint64_t TRecord::Get(std::size_t offset, std::size_t n) const {
    if (offset + n > bajty_.size()) {
        throw std::out_of_range("TRecord: field past the end of the record");
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The byte is widened before the shift; as a plain int it could not be shifted by 32 or
        // more for the upper half of a double.
        v |= static_cast<std::uint64_t>(bajty_[offset + i]) << (8 * i);
    }
    return v;
}

void TRecord::Put(std::size_t offset, std::size_t n, std::uint64_t v) {
    if (offset + n > bajty_.size()) {
        throw std::out_of_range("TRecord: field past the end of the record");
    }
    for (std::size_t i = 0; i < n; ++i) {
        bajty_[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// The bit pattern is carried over, not the value converted, so a double comes back exactly as
// PutDouble stored it, negative zero included.
double TRecord::GetDouble(std::size_t offset) const {
    return std::bit_cast<double>(Get(offset, 8));
}

std::int32_t TRecord::GetInt32(std::size_t offset) const {
    return static_cast<std::int32_t>(GetUInt32(offset));
}

std::uint32_t TRecord::GetUInt32(std::size_t offset) const {
    return static_cast<std::uint32_t>(Get(offset, 4));
}

void TRecord::PutDouble(std::size_t offset, double v) {
    Put(offset, 8, std::bit_cast<std::uint64_t>(v));
}

void TRecord::PutInt32(std::size_t offset, std::int32_t v) {
    PutUInt32(offset, static_cast<std::uint32_t>(v));
}

void TRecord::PutUInt32(std::size_t offset, std::uint32_t v) {
    Put(offset, 4, v);
}

namespace {

// The whole file, read in blocks: the size reported beforehand is only a hint, since a file may
// grow while it is read.
std::vector<std::uint8_t> NactiCelySoubor(const std::string& soubor) {
    namespace fs = std::filesystem;
    std::error_code chyba;
    const fs::file_status stav = fs::status(soubor, chyba);
    if (!fs::exists(stav)) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    // Anything else (a folder, a device, a pipe) would fail or block on reading.
    if (!fs::is_regular_file(stav)) {
        throw EInOutError("Není to běžný soubor: " + soubor);
    }
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    std::vector<std::uint8_t> obsah;
    const std::uintmax_t velikost = fs::file_size(soubor, chyba);
    if (!chyba && velikost > obsah.max_size()) {
        throw EInOutError("Soubor je příliš velký: " + soubor);
    }
    if (!chyba) {
        obsah.reserve(static_cast<std::size_t>(velikost));
    }
    std::vector<char> blok(1 << 16);
    // The last read comes up short and ends the stream, but gcount still tells how many bytes it
    // brought, so they are appended before the state is tested again. A file of 70000 bytes gives
    // blocks of 65536 and 4464.
    while (vstup) {
        vstup.read(blok.data(), static_cast<std::streamsize>(blok.size()));
        const auto precteno = static_cast<std::size_t>(vstup.gcount());
        obsah.insert(obsah.end(), blok.begin(),
                     blok.begin() + static_cast<std::ptrdiff_t>(precteno));
    }
    // Reaching the end also sets failbit, so only badbit tells a real read error from a normal
    // end.
    if (vstup.bad()) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
    return obsah;
}

} // namespace

TRecordReader::TRecordReader(const std::string& soubor, std::size_t velikostZaznamu,
                             TRezimCteni rezim)
    : soubor_(soubor), velikost_(velikostZaznamu), rezim_(rezim) {
    obsah_ = NactiSoubor(soubor);
}

std::vector<std::uint8_t> NactiSoubor(const std::string& soubor) {
    // The callers report platform errors only; no standard-library exception may leave.
    try {
        return NactiCelySoubor(soubor);
    } catch (const EPlatformError&) {
        // Messages from NactiCelySoubor already name the file and pass unchanged; the handlers
        // below translate what the growing vector or the library throws.
        throw;
    } catch (const std::length_error&) {
        throw EInOutError("Soubor je příliš velký: " + soubor);
    } catch (const std::bad_alloc&) {
        throw EInOutError("Soubor je příliš velký: " + soubor);
    } catch (const std::exception&) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
}

// With records of 8 bytes and a file of 20, 4 bytes remain after two reads: the tolerant mode
// reports the end, the strict one does not, so that the next Read raises the error. The
// subtraction cannot wrap, since Read moves pozice_ only over bytes it has checked to be there.
bool TRecordReader::Eof() const {
    const std::size_t zbyva = obsah_.size() - pozice_;
    return rezim_ == TRezimCteni::Prisny ? zbyva == 0 : zbyva < velikost_;
}

TRecord TRecordReader::Read() {
    const std::size_t zbyva = obsah_.size() - pozice_;
    if (zbyva == 0 || (zbyva < velikost_ && rezim_ == TRezimCteni::Tolerantni)) {
        throw EInOutError("Čtení za koncem souboru: " + soubor_);
    }
    if (zbyva < velikost_) {
        throw EInOutError("Neúplný záznam na konci souboru: " + soubor_);
    }
    TRecord zaznam(velikost_);
    const auto od = obsah_.begin() + static_cast<std::ptrdiff_t>(pozice_);
    std::copy(od, od + static_cast<std::ptrdiff_t>(velikost_), zaznam.Bytes().begin());
    pozice_ += velikost_;
    return zaznam;
}

TRecordWriter::TRecordWriter(std::string soubor, std::size_t velikostZaznamu)
    : soubor_(std::move(soubor)), velikost_(velikostZaznamu) {}

// Refusing other sizes keeps obsah_ a whole number of records, which a reader needs to find each
// one by its position.
void TRecordWriter::Write(const TRecord& zaznam) {
    if (zaznam.Size() != velikost_) {
        throw std::invalid_argument("TRecordWriter: record of a different size");
    }
    obsah_.insert(obsah_.end(), zaznam.Bytes().begin(), zaznam.Bytes().end());
}

// obsah_ is not emptied, so a later Commit writes the earlier records again together with those
// added since.
void TRecordWriter::Commit() {
    ZapisCele(soubor_,
              std::string_view(reinterpret_cast<const char*>(obsah_.data()), obsah_.size()));
}

namespace {

std::string Duvod(int kod) {
    return CeskyDuvod(std::error_code(kod, std::generic_category()));
}

// Where a write to soubor goes: a file put in place through a temporary one, or, for a device or
// a pipe, the file itself.
struct TCilZapisu {
    std::string cesta;
    bool primo = false;
};

// Decides how soubor may be written before anything is touched. stat follows symlinks, so ENOENT
// means either no file or a link leading nowhere, and a loop of links is refused here with its own
// error code.
TCilZapisu CilZapisu(const std::string& soubor) {
    namespace fs = std::filesystem;
    struct stat stav {};
    if (::stat(soubor.c_str(), &stav) != 0) {
        // Saved at once, because building the message may change errno.
        const int kod = errno;
        if (kod != ENOENT) {
            throw EInOutError("Soubor nelze zapsat: " + soubor + " (" + Duvod(kod) + ")");
        }
        // A symlink to nothing yet: its target is created, the link stays.
        fs::path cil = soubor;
        std::error_code chyba;
        // Follows a chain of links to the first path that is not one. A relative target counts
        // from the folder of the link holding it: /a/l pointing to b/x leads to /a/b/x.
        while (fs::is_symlink(fs::symlink_status(cil, chyba))) {
            const fs::path dal = fs::read_symlink(cil, chyba);
            if (chyba) {
                break;
            }
            cil = dal.is_absolute() ? dal : cil.parent_path() / dal;
        }
        return {cil.string(), false};
    }
    if (S_ISDIR(stav.st_mode)) {
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
    if (!S_ISREG(stav.st_mode)) {
        return {soubor, true}; // a device or a pipe cannot be replaced, and need not be
    }
    // The write bits too: the superuser may write any file, but a file made read-only is kept.
    if (::access(soubor.c_str(), W_OK) != 0 ||
        (stav.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        // A rename needs write permission for the folder only, so without this check a read-only
        // file would be replaced.
        throw EInOutError("Soubor nelze zapsat: " + soubor + " (soubor je jen pro čtení)");
    }
    std::error_code chyba;
    // With the links resolved, the rename replaces the file they lead to and not the link itself.
    // If resolving fails, the name as given is used.
    const fs::path cil = fs::canonical(soubor, chyba);
    return {chyba ? soubor : cil.string(), false};
}

// Has zapis write cil's temporary file, on the disk; returns its name.
std::string ZapisDocasny(const std::string& soubor, const std::string& cil,
                         const std::function<void(const std::string&)>& zapis) {
    // Lies in the target's own folder, because a rename cannot cross from one file system to
    // another.
    const std::string docasny = cil + ".part";
    std::error_code ignorovat;
    try {
        zapis(docasny);
    } catch (const EPlatformError& e) {
        std::filesystem::remove(docasny, ignorovat);
        // The user knows the file by the name they gave, not by the temporary one.
        std::string zprava = e.what();
        // The search goes on behind the inserted name: if soubor itself contained the temporary
        // name, searching it again would never end.
        for (std::size_t i = zprava.find(docasny); i != std::string::npos;
             i = zprava.find(docasny, i + soubor.size())) {
            zprava.replace(i, docasny.size(), soubor);
        }
        throw EInOutError(zprava);
    }
    // The data must be on the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if (!NaDisk(docasny)) {
        std::filesystem::remove(docasny, ignorovat);
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
    return docasny;
}

// The rename swaps the file in one step, so another process opening cil finds either the old
// content or the new. On failure the temporary file is removed and the old one stays.
void PolozNaMisto(const std::string& soubor, const std::string& cil, const std::string& docasny) {
    std::error_code chyba;
    std::filesystem::rename(docasny, cil, chyba);
    if (chyba) {
        std::error_code ignorovat;
        std::filesystem::remove(docasny, ignorovat);
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
    // The rename itself is an entry of the folder; a system that cannot sync a folder keeps it
    // all the same.
    const std::filesystem::path slozka = std::filesystem::path(cil).parent_path();
    // A bare name such as data.bin has an empty parent path, which stands for the current folder.
    // The result is ignored, since the file is already in place.
    NaDisk(slozka.empty() ? "." : slozka.string());
}

} // namespace

void ZapisPresDocasny(const std::string& soubor,
                      const std::function<void(const std::string&)>& zapis) {
    const TCilZapisu cil = CilZapisu(soubor);
    if (cil.primo) {
        // No temporary file, sync or translation of errors here: what zapis raises reaches the
        // caller as it is.
        zapis(cil.cesta);
        return;
    }
    PolozNaMisto(soubor, cil.cesta, ZapisDocasny(soubor, cil.cesta, zapis));
}

void OverBeznySoubor(const std::string& soubor) {
    std::error_code chyba;
    const std::filesystem::file_status stav = std::filesystem::status(soubor, chyba);
    if (std::filesystem::exists(stav) && !std::filesystem::is_regular_file(stav)) {
        throw EInOutError("Není to běžný soubor: " + soubor);
    }
}

// Takes bytes straight from the stream's buffer. The input "ab\r\ncd" gives "ab" and true, then
// false with "cd" left in radek, which the caller must not use as a line.
bool CtiRadek(std::istream& vstup, std::string& radek, const std::string& soubor) {
    radek.clear();
    std::streambuf* zdroj = vstup.rdbuf();
    for (;;) {
        // Kept as an int, so that the byte 0xFF is not mistaken for the end of the stream.
        const int znak = zdroj->sbumpc();
        if (znak == std::char_traits<char>::eof()) {
            vstup.setstate(std::ios::eofbit);
            return false;
        }
        if (znak == '\n') {
            if (!radek.empty() && radek.back() == '\r') {
                radek.pop_back();
            }
            return true;
        }
        // Checked before the byte is added, so a line of exactly nejdelsiRadek bytes passes, a
        // "\r" at its end counted in, and endless input without a line end cannot fill the memory.
        if (radek.size() >= nejdelsiRadek) {
            throw EInOutError("Příliš dlouhý řádek souboru: " + soubor);
        }
        radek.push_back(static_cast<char>(znak));
    }
}

bool NaDisk(const std::string& soubor) {
    // Opening for reading is enough for fsync and is the only way a folder can be opened, as
    // PolozNaMisto needs.
    const int fd = ::open(soubor.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A device or a pipe has nothing to sync: EINVAL is no failure of the data.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

namespace {

// The bytes into the file cesta; a failure names soubor.
void ZapisBajty(const std::string& cesta, const std::string& soubor, std::string_view obsah) {
    std::ofstream vystup(cesta, std::ios::binary | std::ios::trunc);
    vystup.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    // Closed before the test, because buffered bytes may fail to be written only now, for instance
    // on a full disk.
    vystup.close();
    if (!vystup) {
        // The system's English reason stays out of the user's Czech message.
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
}

} // namespace

void ZapisCele(const std::string& soubor, std::string_view obsah) {
    ZapisPresDocasny(soubor, [&](const std::string& cesta) { ZapisBajty(cesta, soubor, obsah); });
}

// An empty docasny marks a file already in place. The error code keeps a failed removal from
// throwing out of the destructor.
TNahradaSouboru::~TNahradaSouboru() {
    for (const TSoubor& s : soubory_) {
        if (!s.docasny.empty()) {
            std::error_code ignorovat;
            std::filesystem::remove(s.docasny, ignorovat);
        }
    }
}

void TNahradaSouboru::Pridej(const std::string& soubor, std::string_view obsah) {
    const TCilZapisu cil = CilZapisu(soubor);
    // A device would be written at once and could not wait for Nahrad, so it is refused.
    if (cil.primo) {
        throw EInOutError("Soubor nelze zapsat: " + soubor + " (není to běžný soubor)");
    }
    const std::string docasny = ZapisDocasny(
        soubor, cil.cesta, [&](const std::string& cesta) { ZapisBajty(cesta, soubor, obsah); });
    // Recorded only after the temporary file is complete; when ZapisDocasny raises, the files
    // added earlier stay ready for Nahrad.
    soubory_.push_back({soubor, cil.cesta, docasny});
}

// When one rename fails, the files before it stay replaced, and the temporary files after it are
// left to the destructor.
void TNahradaSouboru::Nahrad() {
    for (TSoubor& s : soubory_) {
        PolozNaMisto(s.soubor, s.cil, s.docasny);
        s.docasny.clear();
    }
}
