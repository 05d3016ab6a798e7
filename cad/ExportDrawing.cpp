// Batch export of a drawing to DXF, SVG and PDF.
#include "cad/ExportDrawing.h"

#include <QGuiApplication>
#include <memory>
#include <stdexcept>

#include "cad/CommandInterpreter.h"
#include "cad/DxfWriter.h"
#include "cad/Exporters.h"
#include "cad/SheetTemplate.h"

namespace tarnelo::cad {
namespace {

// Fonts need a QGuiApplication; a command-line caller has none, so one lives for the export.
class OffscreenGui {
public:
    OffscreenGui() {
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw std::runtime_error(
                "Для запису PDF потрібен QGuiApplication, а програма створила лише QCoreApplication");
    }

private:
    int argc_ = 3;
    char name_[8] = "tarnelo";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

std::vector<RejectedAnswer> ExportDrawing(const std::string& commandText,
                                          const std::filesystem::path& templatePath,
                                          const std::filesystem::path& outDir) {
    Drawing drawing = LoadSheetTemplate(templatePath);
    CommandInterpreter interpreter(drawing);
    interpreter.Run(commandText);
    WriteDxf(drawing, outDir / "drawing.dxf");
    WriteSvg(drawing, outDir / "drawing.svg");
    OffscreenGui gui;
    WritePdf(drawing, outDir / "drawing.pdf");
    return interpreter.Rejected();
}

}  // namespace tarnelo::cad
