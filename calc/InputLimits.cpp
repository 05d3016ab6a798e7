// The limits of the numeric inputs and how a refusal says them.
#include "InputLimits.h"

#include <cmath>

#include "DesignTables.h"
#include "NumberForms.h"

namespace tarnelo::calc {

const InputLimit* LimitOfControl(std::string_view control) {
    for (const InputLimit& limit : kInputLimits) {
        if (limit.control == control) return &limit;
    }
    return nullptr;
}

const InputLimit* LimitOfKey(std::string_view key) {
    for (const InputLimit& limit : kInputLimits) {
        if (limit.key == key) return &limit;
    }
    return nullptr;
}

std::string AcceptedText(const InputLimit& limit) {
    std::string text = limit.whole ? "ціле число " : "";
    text += limit.lowIncluded ? "не менше " : "більше ";
    text += NumberText(limit.low);
    if (std::isfinite(limit.high)) {
        text += limit.highIncluded ? " і не більше " : " і менше ";
        text += NumberText(limit.high);
    }
    return text;
}

std::optional<std::string> Refusal(const InputLimit& limit, double value) {
    const std::string accepted = "має бути " + AcceptedText(limit);
    if (!std::isfinite(value)) return accepted;
    // What the form shows and a design file replays is the number's text: it must read back.
    const std::optional<double> again = ParseNumber(NumberText(value));
    if (!again || !std::isfinite(*again)) return accepted;
    value = *again;
    const bool aboveLow = limit.lowIncluded ? value >= limit.low : value > limit.low;
    const bool belowHigh = limit.highIncluded ? value <= limit.high : value < limit.high;
    if (!aboveLow || !belowHigh) return accepted;
    if (limit.whole && value != std::trunc(value)) return accepted;
    return std::nullopt;
}

bool TeethAgree(double z2, double z1, double u) {
    if (z2 != std::trunc(z2)) return false;
    const double product = z1 * u;
    return std::fabs(z2 - product) <= 0.5;
}

std::string TeethAccepted(double z1, double u) {
    const double product = z1 * u;
    std::string text = "ціле число, найближче до z1·u = " + NumberText(z1) + "·" + NumberText(u) + " = " +
                       NumberText(product) + " (" + NumberText(std::round(product)) + ")";
    std::string others;
    for (int threads : kWormThreadCounts) {
        if (threads == z1) continue;
        others += std::string(others.empty() ? "" : ", ") + NumberText(std::round(threads * u)) + " (z1 = " +
                  std::to_string(threads) + ")";
    }
    return text + ", або для інших z1: " + others;
}

std::optional<int> ThreadsOfTeeth(double z2, double u) {
    for (int threads : kWormThreadCounts) {
        if (TeethAgree(z2, threads, u)) return threads;
    }
    return std::nullopt;
}

}  // namespace tarnelo::calc
