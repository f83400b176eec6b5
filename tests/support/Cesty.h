#pragma once

#include "uClasses.h"

#include <memory>

// A path piece from (x1, y1) to (x2, y2), with nothing else set.
inline std::unique_ptr<TSegment> Segment(double x1, double y1, double x2, double y2) {
    auto s = std::make_unique<TSegment>();
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    return s;
}
