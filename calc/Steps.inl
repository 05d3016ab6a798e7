// Template part of Steps.h.
#pragma once

#include "NumberForms.h"

namespace tarnelo::calc {

// The number of a series item: its text read, or the number itself.
inline double SeriesNumber(std::string_view item) { return ParseNumber(item).value_or(0); }
inline double SeriesNumber(double item) { return item; }

template <typename Series>
PickedValue PickStandardValue(const Series& items, double start) {
    double result = start;
    for (const auto& item : items) {
        const double v = SeriesNumber(item);
        if (v >= result) {
            result = v;
            break;
        }
    }
    const double lastItem = items.empty() ? start : SeriesNumber(items.back());
    return {result, lastItem < result};
}

}  // namespace tarnelo::calc
