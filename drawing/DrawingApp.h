// The link to the drawing application: the calls the drawing command makes, in its order.
#pragma once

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

class DrawingApp {
public:
    virtual ~DrawingApp() = default;
    // Creates the application, or attaches to the running one when creation fails.
    virtual void Connect() = 0;
    virtual void SetVisible(bool visible) = 0;
    // Opens the sheet template as a new document, which becomes the active one.
    virtual void AddDocument(const std::string& templatePath) = 0;
    // Runs the whole command text on the active document; every answer ends with CR.
    virtual void SendCommand(const std::string& text) = 0;
    // The same text with the beginnings of its commands. An application that can use them resumes
    // only there after an answer it could not take; by default the text alone is sent.
    virtual void SendScript(const CommandScript& script) { SendCommand(script.text); }
    // The answers of the last text sent that the application could not take, each described for
    // the user; an application that does not tell gives none.
    virtual std::vector<std::string> Refused() const { return {}; }
    // Closes the drawing application.
    virtual void Quit() = 0;
};

}  // namespace tarnelo::drawing
