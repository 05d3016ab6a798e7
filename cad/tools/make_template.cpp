// Writes the sheet template (resources/tarnelo.dxf) from its definition in code.
#include <iostream>

#include "cad/DxfWriter.h"
#include "cad/SheetTemplate.h"
#include "calc/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_template <out.dxf>\n";
        return 2;
    }
    try {
        tarnelo::WriteFileAtomically(argv[1],
                                     tarnelo::cad::DxfText(tarnelo::cad::MakeSheetTemplate()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
