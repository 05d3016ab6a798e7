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
    return TemplatePath(executableDirectory, kTemplateFileName);
}

std::string TemplatePath(const std::filesystem::path& executableDirectory,
                         std::string_view fileName) {
    const std::filesystem::path beside = executableDirectory / fileName;
    // Installed: bin/ beside share/tarnelo/.
    const std::filesystem::path installed =
        (executableDirectory / ".." / "share" / "tarnelo" / fileName).lexically_normal();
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

CommandScript BuildDrawingScript(const calc::DesignState& s, const WheelDrawing& w,
                                 const std::vector<std::string>& requirementLines,
                                 std::vector<std::string>* notes) {
    CommandScript script;
    AppendDrawingScript(script, s, w);
    std::vector<std::string> added = AppendAnnotations(script, s, requirementLines, w.SheetScale);
    if (notes)
        for (std::string& note : added) notes->push_back(std::move(note));
    return script;
}

WheelDrawing DrawWormWheel(const calc::DesignState& s, DrawingApp& app, const std::string& templatePath,
                           const std::vector<std::string>& requirementLines) {
    WheelDrawing w = ComputeWheelDrawing(s);
    app.Connect();
    app.SetVisible(true);
    app.AddDocument(templatePath);
    const CommandScript script = BuildDrawingScript(s, w, requirementLines, &w.Notes);
    app.SendScript(script);
    w.Refused = app.Refused();
    return w;
}

}  // namespace tarnelo::drawing
