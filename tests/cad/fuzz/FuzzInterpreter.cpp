// libFuzzer target: any command text runs on the sheet without a crash, a hang or a leak, and
// the result still exports to DXF and SVG.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cad/CommandInterpreter.h"
#include "cad/DxfWriter.h"
#include "cad/Exporters.h"
#include "cad/SheetTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tarnelo::cad::Drawing sheet = tarnelo::cad::MakeSheetTemplate();
    tarnelo::cad::Drawing d = sheet;
    tarnelo::cad::CommandInterpreter interpreter(d);
    interpreter.Run(std::string(reinterpret_cast<const char*>(data), size));
    (void)tarnelo::cad::DxfText(d);
    (void)tarnelo::cad::SvgText(d);
    return 0;
}
