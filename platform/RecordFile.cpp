#include "RecordFile.h"

#include "Errors.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

std::uint64_t TRecord::Get(std::size_t offset, std::size_t n) const {
    if (offset + n > bajty_.size()) {
        throw std::out_of_range("TRecord: field past the end of the record");
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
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

TRecordReader::TRecordReader(const std::string& soubor, std::size_t velikostZaznamu)
    : soubor_(soubor), velikost_(velikostZaznamu) {
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    obsah_.assign(std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>());
    if (vstup.bad()) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
}

bool TRecordReader::Eof() const {
    return obsah_.size() - pozice_ < velikost_;
}

TRecord TRecordReader::Read() {
    if (Eof()) {
        throw EInOutError("Čtení za koncem souboru: " + soubor_);
    }
    TRecord zaznam(velikost_);
    const auto od = obsah_.begin() + static_cast<std::ptrdiff_t>(pozice_);
    std::copy(od, od + static_cast<std::ptrdiff_t>(velikost_), zaznam.Bytes().begin());
    pozice_ += velikost_;
    return zaznam;
}

TRecordWriter::TRecordWriter(std::string soubor, std::size_t velikostZaznamu)
    : soubor_(std::move(soubor)), velikost_(velikostZaznamu) {}

void TRecordWriter::Write(const TRecord& zaznam) {
    if (zaznam.Size() != velikost_) {
        throw std::invalid_argument("TRecordWriter: record of a different size");
    }
    obsah_.insert(obsah_.end(), zaznam.Bytes().begin(), zaznam.Bytes().end());
}

void TRecordWriter::Commit() {
    const std::filesystem::path cil(soubor_);
    std::filesystem::path docasny = cil;
    docasny += ".~tmp";
    {
        std::ofstream vystup(docasny, std::ios::binary | std::ios::trunc);
        vystup.write(reinterpret_cast<const char*>(obsah_.data()),
                     static_cast<std::streamsize>(obsah_.size()));
        vystup.close();
        if (!vystup) {
            std::error_code ignorovat;
            std::filesystem::remove(docasny, ignorovat);
            throw EInOutError("Soubor nelze zapsat: " + soubor_);
        }
    }
    std::error_code chyba;
    std::filesystem::rename(docasny, cil, chyba);
    if (chyba) {
        std::error_code ignorovat;
        std::filesystem::remove(docasny, ignorovat);
        throw EInOutError("Soubor nelze zapsat: " + soubor_ + " (" + chyba.message() + ")");
    }
}
