// An answer of the command text that the drawing application could not take.
#pragma once

#include <cstddef>
#include <string>

namespace tarnelo::cad {

struct RejectedAnswer {
    std::size_t position = 0;  // byte offset of the answer in the command text
    std::string answer;        // the answer as typed (shortened when very long)
    std::string reason;        // in Ukrainian, for the user
    bool operator==(const RejectedAnswer&) const = default;
};

// "позиція 120: «abc» — невідома команда"
std::string DescribeRejected(const RejectedAnswer& r);

}  // namespace tarnelo::cad
