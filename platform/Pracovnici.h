#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A small pool of worker threads for numbered tasks whose results the caller takes in task order.

// The processor cores this process may run on, at least 1: the threads a parallel run uses by
// default.
int PocetJader();

// Makes the task function of one worker: called once on the worker's own thread before its first
// task, so whatever the function keeps from one task to the next (a planner, a scene of its own)
// stays on that thread.
template <class R> using TNovyPracovnik = std::function<std::function<R(std::size_t)>()>;

namespace pracovnici_detail {

// ProvedPoporadku without the results' type: prace(i) leaves task i's result where prevezmi(i)
// finds it.
bool Proved(std::size_t pocet, int vlaken,
            const std::function<std::function<void(std::size_t)>()>& novyPracovnik,
            const std::function<bool(std::size_t)>& prevezmi,
            const std::function<bool()>& pokracovat);

} // namespace pracovnici_detail

// How long the caller waits for the next result before it asks pokracovat again, in seconds.
inline constexpr double cekaniNaVysledek = 0.01;

// Runs the tasks 0 … pocet − 1 on up to vlaken threads and hands each result to prevezmi on the
// calling thread in task order, as soon as the task and every one before it have ended. The
// caller is asked pokracovat (may be empty) before it takes each result and every
// cekaniNaVysledek seconds while it waits: there it polls its stop and lets its window process
// events. Each thread is a TVlaknoPracovnika.
//
// When pokracovat or prevezmi returns false, the rest is stopped: no further task begins, the
// running ones see TBeh::Zastaveno() at their next poll, and false is returned once every thread
// has ended. An exception of a task (or of novyPracovnik) is raised here in the task's turn, after
// the results before it were taken and every thread has ended; tasks after it do not begin.
//
// With vlaken ≤ 1 no thread is started: each task runs on the calling thread, after pokracovat,
// right before its result is taken. True when every result was taken.
template <class R>
bool ProvedPoporadku(std::size_t pocet, int vlaken, const TNovyPracovnik<R>& novyPracovnik,
                     const std::function<bool(std::size_t, R&)>& prevezmi,
                     const std::function<bool()>& pokracovat = nullptr) {
    // Each slot is written by the one worker that ran its task, and read by the caller only after
    // the pool has seen the task end.
    std::vector<std::optional<R>> vysledky(pocet);
    return pracovnici_detail::Proved(
        pocet, vlaken,
        [&]() -> std::function<void(std::size_t)> {
            return [&vysledky, uloha = novyPracovnik()](std::size_t i) {
                vysledky[i].emplace(uloha(i));
            };
        },
        [&](std::size_t i) {
            R vysledek = std::move(*vysledky[i]);
            vysledky[i].reset();
            return prevezmi(i, vysledek);
        },
        pokracovat);
}
