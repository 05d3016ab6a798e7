// The program's own drawing application behind the drawing link: documents made from its
// built-in sheets (or a user's DXF template), command texts run on the active one, the documents
// kept for the viewer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/Document.h"
#include "drawing/DrawingApp.h"

namespace tarnelo::cad {

class BuiltInDrawingApp : public drawing::DrawingApp {
public:
    void Connect() override;
    void SetVisible(bool visible) override;
    void AddDocument(drawing::Sheet sheet, const std::string& templatePath) override;
    void SendCommand(const std::string& text) override;
    // Resumes only at the marked command beginnings after an answer it could not take.
    void SendScript(const drawing::CommandScript& script) override;
    std::vector<std::string> Refused() const override { return refused_; }
    void Quit() override;

    bool Running() const { return running_; }
    bool Visible() const { return visible_; }
    const std::vector<std::shared_ptr<Document>>& Documents() const { return documents_; }
    std::shared_ptr<const Document> ActiveDocument() const { return active_; }

    // What the viewer listens to. A document is reported once its command text has run.
    std::function<void(std::shared_ptr<const Document>)> onDocumentDrawn;
    std::function<void(bool)> onVisibilityChanged;
    std::function<void()> onQuit;

private:
    // Refuses `action` (what the user asked, in Ukrainian) once the application has quit.
    void RequireRunning(const char* action) const;
    void Send(const std::string& text, const std::vector<std::size_t>* commandStarts);

    bool running_ = false;
    bool visible_ = false;
    int counter_ = 0;
    std::vector<std::shared_ptr<Document>> documents_;
    std::shared_ptr<Document> active_;
    std::vector<std::string> refused_;
};

}  // namespace tarnelo::cad
