// Ukrainian reasons for the system errors a report can meet on its way to the disk.
#include "report/WriteFailure.h"

#include <cerrno>

namespace tarnelo::report {

std::string SystemErrorReason(int error) {
    switch (error) {
        case ENOENT: return "такої теки немає";
        case ENOTDIR: return "частина шляху не є текою";
        case EACCES:
        case EPERM: return "немає прав на запис у цю теку";
        case EROFS: return "диск доступний лише для читання";
        case ENOSPC: return "на диску немає місця";
        case EDQUOT: return "вичерпано дозволений обсяг диска";
        case EFBIG: return "файл перевищує дозволений розмір";
        case EISDIR: return "на місці файлу є тека";
        case ENAMETOOLONG: return "задовга назва файлу";
        case EIO: return "помилка запису на диск";
        case ENOMEM: return "не вистачає пам'яті";
        case EMFILE:
        case ENFILE: return "відкрито забагато файлів";
        case EEXIST: return "файл із такою назвою вже є";
        case EBUSY:
        case ETXTBSY: return "файл зайнятий іншою програмою";
        default: return "системна помилка № " + std::to_string(error);
    }
}

void ThrowSystemError(int error) { throw WriteFailure(SystemErrorReason(error)); }

}  // namespace tarnelo::report
