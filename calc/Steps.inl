// Template part of Steps.h.
#pragma once

#include "NumberForms.h"

namespace tarnelo::calc {

template <typename Series>
PickedValue PickStandardValue(const Series& items, double start) {
    double result = start;
    for (const auto& item : items) {
        const double v = ParseNumber(item).value_or(0);
        if (v >= result) {
            result = v;
            break;
        }
    }
    const double lastItem = items.empty() ? start : ParseNumber(items.back()).value_or(0);
    return {result, lastItem < result};
}

}  // namespace tarnelo::calc
