// libFuzzer target: any file given as the sheet template is read or refused with a message,
// never a crash or a hang, and what is read writes back.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "cad/DxfReader.h"
#include "cad/DxfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tarnelo::cad::Drawing d =
            tarnelo::cad::ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size));
        (void)tarnelo::cad::DxfText(d);
    } catch (const std::runtime_error&) {
        // A refused template: the caller shows the message.
    }
    return 0;
}
