// Ukrainian reasons for the system errors a report can meet on its way to the disk.
#include "report/WriteFailure.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace tarnelo::report {
namespace {

struct ErrorReason {
    int error;
    std::string_view reason;
};

constexpr std::array<ErrorReason, 17> kReasons{{
    {ENOENT, "такої теки немає"},
    {ENOTDIR, "частина шляху не є текою"},
    {EACCES, "немає прав на запис у цю теку"},
    {EPERM, "немає прав на запис у цю теку"},
    {EROFS, "диск доступний лише для читання"},
    {ENOSPC, "на диску немає місця"},
    {EDQUOT, "вичерпано дозволений обсяг диска"},
    {EFBIG, "файл перевищує дозволений розмір"},
    {EISDIR, "на місці файлу є тека"},
    {ENAMETOOLONG, "задовга назва файлу"},
    {EIO, "помилка запису на диск"},
    {ENOMEM, "не вистачає пам'яті"},
    {EMFILE, "відкрито забагато файлів"},
    {ENFILE, "відкрито забагато файлів"},
    {EEXIST, "файл із такою назвою вже є"},
    {EBUSY, "файл зайнятий іншою програмою"},
    {ETXTBSY, "файл зайнятий іншою програмою"},
}};

}  // namespace

std::string SystemErrorReason(int error) {
    for (const ErrorReason& r : kReasons) {
        if (r.error == error) return std::string(r.reason);
    }
    return "системна помилка № " + std::to_string(error);
}

void ThrowSystemError(int error) {
    throw WriteFailure(SystemErrorReason(error));
}

}  // namespace tarnelo::report
