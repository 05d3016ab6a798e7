// Why writing a report failed, in the user's words: the reason part of the message that names
// the file. The public functions wrap it into the full message.
#pragma once

#include <stdexcept>
#include <string>

#include "calc/AtomicFile.h"

namespace tarnelo::report {

struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws the WriteFailure of a system error number (its reason from SystemErrorReason).
[[noreturn]] void ThrowSystemError(int error);

}  // namespace tarnelo::report
