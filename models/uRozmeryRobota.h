#pragma once

// The robots' dimensions, one struct per kind with the workbench's own robots as defaults, each
// described once: the Python keywords, the command line's options, the window's fields and
// every output's names come from these tables.

#include "Parametry.h"

#include <numbers>
#include <string>

// The car; the reference point is the middle of the rear axle.
struct TRozmeryAuta {
    double delka = 14;
    double sirka = 8;
    double rozvor = 10;     // rear axle to front axle; also the angle weight of Vzdalenost
    double zadniPresah = 2; // rear edge to the reference point
    double maxNatoceni = std::numbers::pi / 4; // largest steering angle, rad

    bool operator==(const TRozmeryAuta&) const = default;
};

// The differential drive: a body centred on the axle of its two wheels.
struct TRozmeryDiff {
    double delka = 30;
    double sirka = 8;
    double rozchod = 8; // distance of the wheels; also the angle weight of Vzdalenost

    bool operator==(const TRozmeryDiff&) const = default;
};

// The tractor and its two equal trailers, each hitched on the axle of the vehicle in front.
struct TRozmeryTahace {
    double delka = 14;
    double sirka = 8;
    double rozvor = 10;
    double zadniPresah = 2;
    double maxNatoceni = std::numbers::pi / 4;
    double delkaPrivesu = 10;
    double sirkaPrivesu = 8;
    double zadniPresahPrivesu = 2;
    double delkaOje1 = 14; // tractor's axle to the first trailer's axle
    double delkaOje2 = 14; // first trailer's axle to the second's

    bool operator==(const TRozmeryTahace&) const = default;
};

// The dimensions of every kind; a model takes its own kind's part.
struct TRozmeryRobota {
    TRozmeryAuta auto_;
    TRozmeryDiff diff;
    TRozmeryTahace tahac;

    bool operator==(const TRozmeryRobota&) const = default;
};

const TPopisParametru<TRozmeryAuta>& PopisRozmeruAuta();
const TPopisParametru<TRozmeryDiff>& PopisRozmeruDiff();
const TPopisParametru<TRozmeryTahace>& PopisRozmeruTahace();
