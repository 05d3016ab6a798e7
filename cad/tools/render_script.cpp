// Runs a command text (.scr) on the sheet template and writes DXF, SVG, PDF and a PNG preview:
// render_script <template.dxf> <text.scr> <out-prefix>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cad/CommandInterpreter.h"
#include "cad/DxfWriter.h"
#include "cad/Exporters.h"
#include "cad/SheetTemplate.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: render_script <template.dxf> <text.scr> <out-prefix>\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    using namespace tarnelo::cad;
    try {
        Drawing drawing = LoadSheetTemplate(argv[1]);
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        CommandInterpreter interpreter(drawing);
        interpreter.Run(text.str());
        for (const RejectedAnswer& r : interpreter.Rejected())
            std::cout << DescribeRejected(r) << '\n';
        std::string prefix = argv[3];
        WriteDxf(drawing, prefix + ".dxf");
        WriteSvg(drawing, prefix + ".svg");
        WritePdf(drawing, prefix + ".pdf");
        WritePng(drawing, prefix + ".png", 4);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
