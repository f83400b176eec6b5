#pragma once

#include "Clock.h"

#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

struct TGrafBehu;

// The limit of a run that ends only when its work is done or the user stops it.
inline constexpr TSekundy bezLimitu{std::numeric_limits<double>::infinity()};

// One long run of the core on the window's thread: its deadline, the user's stop request, the
// processing of window events by time and the progress shown to the user. The core polls
// Skoncit() at the points where its run may end and Udalosti() inside long stretches between
// them. Neither draws a random number nor changes what the run computes: a stopped run ends
// exactly as one whose time limit has passed.
//
// Runs nest (the transformation runs searches): the outermost one clears an old stop request
// and tells the user interface that a run started and ended; a nested one shows its state inside
// the states of the runs around it. Runs are the window thread's: a worker thread is in none,
// except on a worker of a parallel run (TVlaknoPracovnika), where a run only keeps its limit and
// the stop.
class TBeh {
public:
    // limit: 0 or less, the limit has passed at the first poll; infinity, no limit. popis gives
    // the state text whenever progress is shown.
    TBeh(std::string nazev, TSekundy limit, std::function<std::string()> popis);
    ~TBeh();
    TBeh(const TBeh&) = delete;
    TBeh& operator=(const TBeh&) = delete;

    // True once the time limit has passed or the user asked to stop. Lets the window process
    // its events and shows the state when they are due.
    bool Skoncit();
    // Lets the window process its events and shows the state when they are due; nothing else.
    void Udalosti();
    // True once the user asked to stop, or, on a worker's thread, once its work was stopped (the
    // time limit is not looked at).
    bool Zastaveno() const;
    // Udalosti of the innermost run of this thread, for long stretches deep inside a run that
    // hold no reference to it (a graph built by an operator of the GA); nothing outside a run.
    static void UdalostiBehu();
    // Lets the window process its events now, off the schedule: where a run has just shown
    // something new (a node drawn, a subgoal reached). Nothing on a worker's thread.
    static void UdalostiTed();

    // A point of a live chart (TUserInterface::ReportSample): one virtual call, no allocation.
    void Vzorek(const TGrafBehu& graf, std::string_view rada, double x, double y) const;
    // Plots hodnota against the seconds of the run, sampled whenever its state is shown, and once
    // more at the end of a run too short to have shown it twice.
    void Sleduj(const TGrafBehu& graf, std::string_view rada, std::function<double()> hodnota);

    // How often events are processed and the state is shown, in time of computing.
    static constexpr TSekundy intervalUdalosti{0.05};
    static constexpr TSekundy intervalStavu{0.1};

private:
    // Udalosti at the clock reading ted, one reading per poll; true when events were processed.
    bool Udalosti(TSekundy ted);
    void UkazStav(TSekundy ted);
    // A point of the watched value, against the seconds of the outermost run.
    void VzorekSledovane(double uplynulo, double hodnota);
    // The time from the outermost run's start to ted.
    TSekundy UplynuloVnejsiho(TSekundy ted) const;
    std::string Popis() const;

    std::string nazev_;
    std::function<std::string()> popis_;
    TSekundy zacatek_;
    TSekundy deadline_;
    TSekundy limit_; // 0 without a limit
    TSekundy dalsiUdalosti_;
    TSekundy dalsiStav_;
    TBeh* rodic_; // the run this one is nested in, or null
    const TGrafBehu* grafSledovane_ = nullptr;
    std::string_view radaSledovane_;
    std::function<double()> sledovana_;
    int vzorkuSledovane_ = 0; // points of the watched value reported so far
};

// Marks the calling thread, while it lives, as a worker of a parallel run: a run started on it
// shows nothing, processes no events and leaves the user's stop request alone (the window's
// thread owns those); it still ends at its limit, at the user's stop request and once zastavit
// is set.
class TVlaknoPracovnika {
public:
    explicit TVlaknoPracovnika(const std::atomic<bool>& zastavit);
    ~TVlaknoPracovnika();
    TVlaknoPracovnika(const TVlaknoPracovnika&) = delete;
    TVlaknoPracovnika& operator=(const TVlaknoPracovnika&) = delete;

private:
    const std::atomic<bool>* predchozi_;
};

// True on a worker's thread (TVlaknoPracovnika).
bool VlaknoPracovnika();
