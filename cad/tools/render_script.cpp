// Runs a command text (.scr) on the built-in drawing application and writes the drawing in each
// export format and a PNG preview: render_script <template.dxf> <text.scr> <out-prefix>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cad/BuiltInDrawingApp.h"
#include "cad/ExportFormat.h"
#include "calc/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: render_script <template.dxf> <text.scr> <out-prefix>\n";
        return 2;
    }
    // It draws into files only: no window system needed, whatever the session has.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    using namespace tarnelo::cad;
    try {
        BuiltInDrawingApp drawingApp;
        drawingApp.Connect();
        drawingApp.AddDocument(tarnelo::drawing::Sheet::WormWheel, argv[1]);
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        drawingApp.SendCommand(text.str());
        const Document& document = *drawingApp.ActiveDocument();
        for (const RejectedAnswer& r : document.rejected) std::cout << DescribeRejected(r) << '\n';
        const std::string prefix = argv[3];
        for (const ExportFormatInfo& format : kExportFormats) {
            if (format.format == ExportFormat::Scr) continue;  // the input itself
            ExportDocument(document, format.format, prefix + std::string(format.extension));
        }
        tarnelo::WriteFileAtomically(prefix + ".png", PngBytes(document.drawing, 4));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
