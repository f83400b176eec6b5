#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

// A drawing surface that records every call with the colours in force at that moment.
class TRecordingCanvas : public TCanvas {
public:
    enum class Druh { FillRect, Polygon, MoveTo, LineTo, Ellipse, SetPixel, TextOut };

    struct Volani {
        Druh druh;
        std::vector<TPoint> body; // the points of the call (two for a rectangle or ellipse)
        TColor stetec;
        TColor pero;
        std::string text;
    };

    // Colours no drawing code uses, so that restoring them is visible.
    TRecordingCanvas() : TCanvas({1, 2, 3}, {4, 5, 6}) {}

    void FillRect(int x1, int y1, int x2, int y2) override {
        Zapis(Druh::FillRect, {{x1, y1}, {x2, y2}});
    }
    void Polygon(std::span<const TPoint> body) override {
        Zapis(Druh::Polygon, {body.begin(), body.end()});
    }
    void MoveTo(int x, int y) override { Zapis(Druh::MoveTo, {{x, y}}); }
    void LineTo(int x, int y) override { Zapis(Druh::LineTo, {{x, y}}); }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Zapis(Druh::Ellipse, {{x1, y1}, {x2, y2}});
    }
    void SetPixel(int x, int y, TColor c) override {
        Zapis(Druh::SetPixel, {{x, y}});
        volani.back().pero = c;
    }
    void TextOut(int x, int y, const std::string& text) override {
        Zapis(Druh::TextOut, {{x, y}});
        volani.back().text = text;
    }

    // The recorded calls of one kind, in order.
    std::vector<Volani> Jen(Druh druh) const {
        std::vector<Volani> vysledek;
        for (const Volani& v : volani) {
            if (v.druh == druh) {
                vysledek.push_back(v);
            }
        }
        return vysledek;
    }

    std::vector<Volani> volani;

private:
    void Zapis(Druh druh, std::vector<TPoint> body) {
        volani.push_back({druh, std::move(body), BrushColor(), PenColor(), {}});
    }
};
