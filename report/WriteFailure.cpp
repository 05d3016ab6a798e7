// The failure of a system call on the report's way to the disk, in the user's words.
#include "report/WriteFailure.h"

namespace tarnelo::report {

void ThrowSystemError(int error) {
    throw WriteFailure(SystemErrorReason(error));
}

}  // namespace tarnelo::report
