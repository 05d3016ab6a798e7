// The drawing of the worm wheel in its order: geometry, link, document, one text sent once.
#include "DrawWormWheel.h"

#include <system_error>

#include "Annotations.h"
#include "DrawingScript.h"

namespace tarnelo::drawing {

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::string TemplatePath(const std::filesystem::path& executableDirectory) {
    const std::filesystem::path beside = executableDirectory / kTemplateFileName;
    // Installed: bin/ beside share/tarnelo/.
    const std::filesystem::path installed =
        (executableDirectory / ".." / "share" / "tarnelo" / kTemplateFileName).lexically_normal();
    std::error_code error;
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error)) {
        return installed.string();
    }
    return beside.string();
}

std::string BuildDrawingText(const calc::DesignState& s, const WheelDrawing& w,
                             const std::vector<std::string>& requirementLines) {
    std::string text = DrawingScript(s, w);
    AppendAnnotations(text, s, requirementLines, w.SheetScale);
    return text;
}

WheelDrawing DrawWormWheel(calc::DesignState& s, DrawingApp& app, const std::string& templatePath,
                           const std::vector<std::string>& requirementLines) {
    WheelDrawing w = ComputeWheelDrawing(s);
    app.Connect();
    app.SetVisible(true);
    app.AddDocument(templatePath);
    std::string text = DrawingScript(s, w);
    for (std::string& note : AppendAnnotations(text, s, requirementLines, w.SheetScale))
        w.Notes.push_back(std::move(note));
    app.SendCommand(text);
    return w;
}

}  // namespace tarnelo::drawing
