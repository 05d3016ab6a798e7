// Atomic replacement of a file through a temporary beside it.
#include "cad/AtomicFile.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace tarnelo::cad {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Не вдалося створити файл " + temp.string());
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw std::runtime_error("Не вдалося записати файл " + temp.string());
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw std::runtime_error("Не вдалося замінити файл " + path.string() + ": " + ec.message());
    }
}

}  // namespace tarnelo::cad
