// The link to the drawing application: the calls the drawing command makes, in its order.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandText.h"

namespace tarnelo::drawing {

// A call the drawing application refused; what() is the text shown to the user.
class DrawingAppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sheets a drawing starts from: both are built into the drawing application (layers, frame,
// title block, parameter table).
enum class Sheet { WormWheel, Worm };

// A user's own sheet templates (DXF files, such as a copy of share/tarnelo/tarnelo.dxf with
// another title block) in place of the built-in sheets. A program reads them once at its start
// from TARNELO_TEMPLATE (the wheel's sheet) and TARNELO_WORM_TEMPLATE (the worm's); an empty
// path: the built-in sheet.
struct SheetTemplates {
    std::string wheel;
    std::string worm;

    static SheetTemplates FromEnvironment() {
        const auto path = [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        };
        return {.wheel = path("TARNELO_TEMPLATE"), .worm = path("TARNELO_WORM_TEMPLATE")};
    }
};

// The program's own drawing application: documents made from a sheet, command texts run on the
// active one, the documents shown in its viewer window.
class DrawingApp {
public:
    virtual ~DrawingApp() = default;
    // Starts the application when it is not running (again after Quit); a running one goes on.
    virtual void Connect() = 0;
    // Shows or hides the viewer window (an application without one ignores it).
    virtual void SetVisible(bool visible) = 0;
    // Opens a new document, which becomes the active one: the built-in `sheet`, or, when
    // `templatePath` is not empty, the sheet read from that DXF file (a user's own template).
    virtual void AddDocument(Sheet sheet, const std::string& templatePath) = 0;
    // Runs the whole command text on the active document; every answer ends with CR.
    virtual void SendCommand(const std::string& text) = 0;
    // The same text with the beginnings of its commands. An application that can use them resumes
    // only there after an answer it could not take; by default the text alone is sent.
    virtual void SendScript(const CommandScript& script) { SendCommand(script.text); }
    // The answers of the last text sent that the application could not take, each described for
    // the user; an application that does not tell gives none.
    virtual std::vector<std::string> Refused() const { return {}; }
    // Ends the session: the documents close, and the viewer with them.
    virtual void Quit() = 0;
};

}  // namespace tarnelo::drawing
