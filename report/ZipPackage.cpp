// minizip over a byte string: the file functions of its I/O interface work on memory.
#include "report/ZipPackage.h"

#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <cstring>

#include "report/WriteFailure.h"

namespace tarnelo::report {
namespace {

struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;
};

voidpf ZCALLBACK Open(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    const std::size_t left = file->position < file->bytes.size() ? file->bytes.size() - file->position : 0;
    const std::size_t n = std::min<std::size_t>(size, left);
    std::memcpy(buffer, file->bytes.data() + file->position, n);
    file->position += n;
    return static_cast<uLong>(n);
}

uLong ZCALLBACK Write(voidpf, voidpf stream, const void* buffer, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    if (file->position > file->bytes.size()) file->bytes.resize(file->position);
    const std::size_t overlap = std::min<std::size_t>(size, file->bytes.size() - file->position);
    file->bytes.replace(file->position, overlap, static_cast<const char*>(buffer), size);
    file->position += size;
    return size;
}

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* file = static_cast<MemoryFile*>(stream);
    std::size_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file->position;
    if (origin == ZLIB_FILEFUNC_SEEK_END) base = file->bytes.size();
    file->position = base + static_cast<std::size_t>(offset);
    return 0;
}

int ZCALLBACK Close(voidpf, voidpf) { return 0; }
int ZCALLBACK Error(voidpf, voidpf) { return 0; }

zlib_filefunc64_def MemoryFunctions(MemoryFile& file) {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = Open;
    functions.zread_file = Read;
    functions.zwrite_file = Write;
    functions.ztell64_file = Tell;
    functions.zseek64_file = Seek;
    functions.zclose_file = Close;
    functions.zerror_file = Error;
    functions.opaque = &file;
    return functions;
}

[[noreturn]] void Broken(int code) {
    throw WriteFailure("пошкоджено проміжний пакет zip (код " + std::to_string(code) + ")");
}

void Check(int result) {
    if (result != ZIP_OK) Broken(result);
}

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view package, bool raw) {
    MemoryFile file{std::string(package)};
    zlib_filefunc64_def functions = MemoryFunctions(file);
    unzFile zip = unzOpen2_64("package", &functions);
    if (zip == nullptr) Broken(UNZ_BADZIPFILE);
    struct Closer {
        unzFile zip;
        ~Closer() { unzClose(zip); }
    } closer{zip};
    std::vector<ZipEntry> entries;
    for (int step = unzGoToFirstFile(zip); step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(zip)) {
        Check(step);
        unz_file_info64 info{};
        char name[512];
        Check(unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0));
        if (info.size_filename >= sizeof name) Broken(UNZ_BADZIPFILE);
        ZipEntry entry;
        entry.name = name;
        entry.extra.resize(info.size_file_extra);
        if (!entry.extra.empty()) {
            Check(unzGetCurrentFileInfo64(zip, nullptr, nullptr, 0, entry.extra.data(),
                                          static_cast<uLong>(entry.extra.size()), nullptr, 0));
        }
        entry.raw = raw;
        entry.crc = info.crc;
        entry.uncompressedSize = info.uncompressed_size;
        entry.dosDate = info.dosDate;
        entry.internalAttributes = info.internal_fa;
        entry.externalAttributes = info.external_fa;
        Check(unzOpenCurrentFile2(zip, &entry.method, &entry.level, raw ? 1 : 0));
        entry.data.resize(static_cast<std::size_t>(raw ? info.compressed_size : info.uncompressed_size));
        std::size_t got = 0;
        while (got < entry.data.size()) {
            const int n = unzReadCurrentFile(zip, entry.data.data() + got,
                                             static_cast<unsigned>(entry.data.size() - got));
            if (n <= 0) Broken(n == 0 ? UNZ_BADZIPFILE : n);
            got += static_cast<std::size_t>(n);
        }
        Check(unzCloseCurrentFile(zip));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    MemoryFile file;
    zlib_filefunc64_def functions = MemoryFunctions(file);
    zipFile zip = zipOpen2_64("package", APPEND_STATUS_CREATE, nullptr, &functions);
    if (zip == nullptr) Broken(ZIP_ERRNO);
    try {
        for (const ZipEntry& entry : entries) {
            zip_fileinfo info{};
            info.dosDate = entry.dosDate;
            info.internal_fa = entry.internalAttributes;
            info.external_fa = entry.externalAttributes;
            Check(zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0,
                                          entry.extra.data(), static_cast<uInt>(entry.extra.size()),
                                          nullptr, entry.method, entry.level, entry.raw ? 1 : 0, 0));
            Check(zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())));
            Check(entry.raw ? zipCloseFileInZipRaw64(zip, entry.uncompressedSize, entry.crc)
                            : zipCloseFileInZip(zip));
        }
    } catch (...) {
        zipClose(zip, nullptr);
        throw;
    }
    Check(zipClose(zip, nullptr));
    return std::move(file.bytes);
}

}  // namespace tarnelo::report
