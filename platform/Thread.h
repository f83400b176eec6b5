#pragma once

#include <functional>
#include <memory>
#include <thread>

// A worker thread that the thread which started it waits for. An exception thrown by the work is
// caught in the worker and raised again, once, by the wait that sees the worker finish. The
// destructor waits for the worker: stop it first (a stop flag, a deadline) if it may run long.
// Waiting is for one thread at a time, normally the one that started the worker. The worker
// has the user interface installed that the starting thread had when it started it.
class TVlakno {
public:
    // Starts the work at once. Raises EPlatformError when no thread can be started.
    explicit TVlakno(std::function<void()> prace);
    ~TVlakno();

    TVlakno(TVlakno&&) noexcept;
    TVlakno(const TVlakno&) = delete;
    TVlakno& operator=(const TVlakno&) = delete;
    TVlakno& operator=(TVlakno&&) = delete;

    // Waits at most the given seconds (zero or less, or not a number: only looks); true when the
    // worker has finished. A very long time-out waits without limit.
    bool CekejNejvyse(double sekundy);
    // Waits until the worker has finished.
    void Cekej();
    // True once the work has ended, without waiting and without raising its exception.
    bool Dokonceno() const;

private:
    struct TStav;

    // Joins the finished worker and raises its exception if it has not been raised yet.
    void Prevezmi();

    std::unique_ptr<TStav> stav_;
    std::thread vlakno_;
};
