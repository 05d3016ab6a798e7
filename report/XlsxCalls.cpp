#include "report/XlsxCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "report/WriteFailure.h"

namespace tarnelo::report {

CNumericLocale::CNumericLocale() {
    c_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c_ == static_cast<locale_t>(nullptr)) ThrowSystemError(errno);
    previous_ = uselocale(c_);
}

CNumericLocale::~CNumericLocale() {
    uselocale(previous_);
    freelocale(c_);
}

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
}

QuietStderr::~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

void CheckXlsx(lxw_error error) {
    if (error == LXW_NO_ERROR) return;
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) ThrowSystemError(ENOMEM);
    throw WriteFailure(std::string("помилка побудови аркуша (") + lxw_strerror(error) + ")");
}

}  // namespace tarnelo::report
