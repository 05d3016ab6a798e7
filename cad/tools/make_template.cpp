// Writes the sheet templates (resources/tarnelo.dxf, and with a second path the worm's A3 sheet
// resources/tarnelo-worm.dxf) from their definitions in code.
#include <iostream>

#include "cad/DxfWriter.h"
#include "cad/SheetTemplate.h"
#include "calc/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_template <out.dxf> [<worm-out.dxf>]\n";
        return 2;
    }
    try {
        tarnelo::WriteFileAtomically(argv[1],
                                     tarnelo::cad::DxfText(tarnelo::cad::MakeSheetTemplate()));
        if (argc == 3)
            tarnelo::WriteFileAtomically(
                argv[2], tarnelo::cad::DxfText(tarnelo::cad::MakeWormSheetTemplate()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
