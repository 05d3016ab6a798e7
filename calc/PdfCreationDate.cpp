// The creation date of a written PDF set afterwards, the cross-reference table kept true.
#include "calc/PdfCreationDate.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace tarnelo {
namespace {

// The whole number written at `pos` (digits only), or -1.
long long NumberAt(std::string_view text, std::size_t pos, std::size_t* end) {
    long long value = -1;
    std::size_t i = pos;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = (value < 0 ? 0 : value * 10) + (text[i] - '0');
    }
    *end = i;
    return value;
}

}  // namespace

std::string WithPdfCreationDate(std::string_view pdf, std::time_t when) {
    constexpr std::string_view kKey = "/CreationDate (";
    const std::size_t key = pdf.find(kKey);
    if (key == std::string_view::npos) return std::string(pdf);
    const std::size_t start = key + kKey.size();  // the date string's first character
    const std::size_t close = pdf.find(')', start);
    if (close == std::string_view::npos) return std::string(pdf);

    std::tm utc{};
    gmtime_r(&when, &utc);
    char date[32];
    std::snprintf(date, sizeof date, "D:%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::string_view newDate = date;
    const long long shift =
        static_cast<long long>(newDate.size()) - static_cast<long long>(close - start);

    std::string out;
    out.reserve(pdf.size() + newDate.size());
    out.append(pdf.substr(0, start)).append(newDate).append(pdf.substr(close));
    if (shift == 0) return out;

    // Every object behind the date moves: the offsets in the table (ten digits each, so the
    // table keeps its length) and the table's own offset after "startxref".
    const auto moved = [&](long long offset) {
        return offset > static_cast<long long>(start) ? offset + shift : offset;
    };
    const std::size_t startxref = out.rfind("startxref");
    if (startxref == std::string::npos) return std::string(pdf);
    std::size_t xref = out.rfind("xref", startxref - 1);
    if (xref == std::string::npos || xref < start) return std::string(pdf);
    std::size_t pos = xref + 4;
    for (;;) {  // subsections: "first count" then count entries of 20 bytes
        while (pos < out.size() && (out[pos] == '\r' || out[pos] == '\n' || out[pos] == ' ')) ++pos;
        std::size_t end = 0;
        const long long first = NumberAt(out, pos, &end);
        if (first < 0 || end >= out.size() || out[end] != ' ') break;
        const long long count = NumberAt(out, end + 1, &end);
        if (count < 0) return std::string(pdf);
        pos = out.find('\n', end);
        if (pos == std::string::npos) return std::string(pdf);
        ++pos;
        for (long long i = 0; i < count; ++i, pos += 20) {
            if (pos + 20 > out.size()) return std::string(pdf);
            std::size_t digitsEnd = 0;
            const long long offset = NumberAt(out, pos, &digitsEnd);
            if (offset < 0 || digitsEnd != pos + 10) return std::string(pdf);
            if (out[pos + 17] != 'n') continue;  // a free entry
            char digits[16];
            std::snprintf(digits, sizeof digits, "%010lld", moved(offset));
            out.replace(pos, 10, digits);
        }
    }
    std::size_t numberStart = startxref + 9;
    while (numberStart < out.size() && (out[numberStart] == '\r' || out[numberStart] == '\n'))
        ++numberStart;
    std::size_t numberEnd = 0;
    const long long tableOffset = NumberAt(out, numberStart, &numberEnd);
    if (tableOffset < 0) return std::string(pdf);
    out.replace(numberStart, numberEnd - numberStart, std::to_string(moved(tableOffset)));
    return out;
}

bool SetPdfCreationDate(const std::filesystem::path& file, std::time_t when) {
    std::string pdf;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        pdf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return false;
    }
    const std::string dated = WithPdfCreationDate(pdf, when);
    if (dated == pdf) return true;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(dated.data(), static_cast<std::streamsize>(dated.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace tarnelo
