// The calls of the drawing link on the built-in drawing application.
#include "cad/BuiltInDrawingApp.h"

#include "cad/CommandInterpreter.h"
#include "cad/SheetTemplate.h"

namespace tarnelo::cad {

void BuiltInDrawingApp::RequireRunning(const char* action) const {
    if (!running_)
        throw drawing::DrawingAppError(
            std::string("Програму креслення закрито або не запущено: не можна ") + action);
}

void BuiltInDrawingApp::Connect() {
    // Creating the application always succeeds here; after a Quit it starts afresh.
    if (!running_) {
        running_ = true;
        visible_ = false;
        documents_.clear();
        active_.reset();
    }
}

void BuiltInDrawingApp::SetVisible(bool visible) {
    RequireRunning("показати її вікно");
    visible_ = visible;
    if (onVisibilityChanged) onVisibilityChanged(visible);
}

void BuiltInDrawingApp::AddDocument(drawing::Sheet sheet, const std::string& templatePath) {
    RequireRunning("відкрити шаблон аркуша");
    auto doc = std::make_shared<Document>();
    if (templatePath.empty()) {
        doc->drawing = sheet == drawing::Sheet::Worm ? MakeWormSheetTemplate() : MakeSheetTemplate();
    } else {
        try {
            doc->drawing = LoadSheetTemplate(templatePath);
        } catch (const std::exception& e) {
            throw drawing::DrawingAppError(e.what());
        }
    }
    doc->name = "Креслення " + std::to_string(++counter_);
    documents_.push_back(doc);
    active_ = doc;
}

void BuiltInDrawingApp::SendCommand(const std::string& text) {
    Send(text, nullptr);
}

void BuiltInDrawingApp::SendScript(const drawing::CommandScript& script) {
    Send(script.text, &script.commandStarts);
}

void BuiltInDrawingApp::Send(const std::string& text,
                             const std::vector<std::size_t>* commandStarts) {
    RequireRunning("виконати команди креслення");
    if (!active_)
        throw drawing::DrawingAppError(
            "Немає активного документа: спершу створіть креслення з шаблону");
    CommandInterpreter interpreter(active_->drawing);
    if (commandStarts)
        interpreter.Run(text, *commandStarts);
    else
        interpreter.Run(text);
    active_->commandText += text;
    const auto& rejected = interpreter.Rejected();
    refused_.clear();
    for (const RejectedAnswer& r : rejected) refused_.push_back(DescribeRejected(r));
    active_->rejected.insert(active_->rejected.end(), rejected.begin(), rejected.end());
    if (onDocumentDrawn) onDocumentDrawn(active_);
}

void BuiltInDrawingApp::Quit() {
    RequireRunning("її закрити");
    running_ = false;
    visible_ = false;
    documents_.clear();
    active_.reset();
    if (onQuit) onQuit();
}

}  // namespace tarnelo::cad
