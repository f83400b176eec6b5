#include "Pracovnici.h"

#include "RunControl.h"
#include "Thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

int PocetJader() {
#ifdef __linux__
    // The cores this process may run on: a cluster's job, or taskset, grants fewer than the
    // machine has, and more threads than those would only take turns.
    cpu_set_t povolene;
    if (sched_getaffinity(0, sizeof povolene, &povolene) == 0) {
        return std::max(1, CPU_COUNT(&povolene));
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace pracovnici_detail {

namespace {

// What the workers and the caller share.
struct TStav {
    explicit TStav(std::size_t pocet) : hotovo(pocet, 0), chyby(pocet), konec(pocet) {}

    std::mutex zamek;
    std::condition_variable zmena;
    std::vector<char> hotovo;              // task i has ended
    std::vector<std::exception_ptr> chyby; // and with this exception
    std::size_t dalsi = 0;                 // the next task to begin
    std::size_t konec;                     // no task from here on begins
    std::atomic<bool> zastavit{false};     // the running tasks' stop (TBeh::Zastaveno)
};

void Pracuj(TStav& stav, const std::function<std::function<void(std::size_t)>()>& novyPracovnik) {
    const TVlaknoPracovnika pracovnik(stav.zastavit);
    std::function<void(std::size_t)> uloha;
    for (;;) {
        std::size_t i = 0;
        {
            const std::lock_guard zamek(stav.zamek);
            if (stav.dalsi >= stav.konec) {
                return;
            }
            i = stav.dalsi++;
        }
        std::exception_ptr chyba;
        try {
            if (!uloha) {
                uloha = novyPracovnik();
            }
            uloha(i);
        } catch (...) {
            chyba = std::current_exception();
        }
        const std::lock_guard zamek(stav.zamek);
        stav.hotovo[i] = 1;
        if (chyba) {
            // The tasks before it have all begun and end as usual; none after it begins.
            stav.chyby[i] = std::move(chyba);
            stav.konec = std::min(stav.konec, i + 1);
        }
        stav.zmena.notify_all();
    }
}

// The workers, stopped however the caller leaves, and joined as vlakna_ goes.
class TVlakna {
public:
    explicit TVlakna(TStav& stav) : stav_(stav) {}
    ~TVlakna() { Zastav(); }
    TVlakna(const TVlakna&) = delete;
    TVlakna& operator=(const TVlakna&) = delete;

    void Spust(const std::function<std::function<void(std::size_t)>()>& novyPracovnik) {
        vlakna_.emplace_back([this, &novyPracovnik] { Pracuj(stav_, novyPracovnik); });
    }
    void Zastav() {
        {
            const std::lock_guard zamek(stav_.zamek);
            stav_.konec = std::min(stav_.konec, stav_.dalsi);
        }
        stav_.zastavit.store(true, std::memory_order_relaxed);
    }

private:
    TStav& stav_;
    std::vector<TVlakno> vlakna_;
};

} // namespace

bool Proved(std::size_t pocet, int vlaken,
            const std::function<std::function<void(std::size_t)>()>& novyPracovnik,
            const std::function<bool(std::size_t)>& prevezmi,
            const std::function<bool()>& pokracovat) {
    if (vlaken <= 1) {
        std::function<void(std::size_t)> uloha;
        for (std::size_t i = 0; i < pocet; ++i) {
            if (pokracovat && !pokracovat()) {
                return false;
            }
            if (!uloha) {
                uloha = novyPracovnik();
            }
            uloha(i);
            if (!prevezmi(i)) {
                return false;
            }
        }
        return true;
    }
    TStav stav(pocet);
    TVlakna vlakna(stav);
    const std::size_t pracovniku = std::min(pocet, static_cast<std::size_t>(vlaken));
    for (std::size_t k = 0; k < pracovniku; ++k) {
        vlakna.Spust(novyPracovnik);
    }
    const auto cekani = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(cekaniNaVysledek));
    for (std::size_t i = 0; i < pocet; ++i) {
        if (pokracovat && !pokracovat()) {
            return false; // the workers are stopped and joined on the way out
        }
        for (;;) {
            {
                std::unique_lock zamek(stav.zamek);
                if (stav.zmena.wait_for(zamek, cekani, [&] { return stav.hotovo[i] != 0; })) {
                    break;
                }
            }
            if (pokracovat && !pokracovat()) {
                return false;
            }
        }
        std::exception_ptr chyba;
        {
            const std::lock_guard zamek(stav.zamek);
            chyba = stav.chyby[i];
        }
        if (chyba) {
            std::rethrow_exception(chyba); // the workers are stopped and joined on the way out
        }
        if (!prevezmi(i)) {
            return false;
        }
    }
    return true;
}

} // namespace pracovnici_detail
