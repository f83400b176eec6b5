#include "Thread.h"

#include "Errors.h"
#include "UserInterface.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <utility>

namespace {

// Beyond this the clock's nanosecond count would overflow; nobody waits that long anyway.
constexpr double bezLimituSekund = 1e9;

} // namespace

struct TVlakno::TStav {
    mutable std::mutex zamek;
    std::condition_variable konec;
    bool hotovo = false;
    std::exception_ptr chyba;
};

TVlakno::TVlakno(std::function<void()> prace) : stav_(std::make_unique<TStav>()) {
    // The state lives on the heap, so a moved worker keeps reporting to the same place.
    TStav* stav = stav_.get();
    try {
        vlakno_ = std::thread([stav, ui = &UserInterface(), prace = std::move(prace)]() mutable {
            // The worker serves the run that started it: its messages, stop and progress.
            InstallUserInterface(ui);
            std::exception_ptr chyba;
            try {
                prace();
            } catch (...) {
                chyba = std::current_exception();
            }
            // What the work captured is released before the waiter hears of the end.
            prace = nullptr;
            const std::lock_guard zamek(stav->zamek);
            stav->chyba = std::move(chyba);
            stav->hotovo = true;
            stav->konec.notify_all();
        });
    } catch (const std::system_error&) {
        throw EPlatformError("Vlákno nelze spustit");
    }
}

TVlakno::TVlakno(TVlakno&&) noexcept = default;

TVlakno::~TVlakno() {
    // Joined, never detached: the work may use objects that die with its owner. An exception
    // nobody waited for is dropped.
    if (vlakno_.joinable()) {
        vlakno_.join();
    }
}

bool TVlakno::CekejNejvyse(double sekundy) {
    if (sekundy >= bezLimituSekund) {
        Cekej();
        return true;
    }
    if (!stav_) {
        return true;
    }
    {
        std::unique_lock zamek(stav_->zamek);
        const auto hotovo = [this] { return stav_->hotovo; };
        if (sekundy > 0) {
            const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(sekundy));
            if (!stav_->konec.wait_for(zamek, limit, hotovo)) {
                return false;
            }
        } else if (!stav_->hotovo) {
            return false;
        }
    }
    Prevezmi();
    return true;
}

void TVlakno::Cekej() {
    if (!stav_) {
        return;
    }
    {
        std::unique_lock zamek(stav_->zamek);
        stav_->konec.wait(zamek, [this] { return stav_->hotovo; });
    }
    Prevezmi();
}

bool TVlakno::Dokonceno() const {
    if (!stav_) {
        return true;
    }
    const std::lock_guard zamek(stav_->zamek);
    return stav_->hotovo;
}

void TVlakno::Prevezmi() {
    if (vlakno_.joinable()) {
        vlakno_.join();
    }
    if (stav_->chyba) {
        std::rethrow_exception(std::exchange(stav_->chyba, nullptr));
    }
}
