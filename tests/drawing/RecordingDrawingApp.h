// A drawing application that only records the calls it gets, and refuses one when told to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/DrawingApp.h"

namespace tarnelo::drawing {

class RecordingDrawingApp : public DrawingApp {
public:
    // Every call in order: "Connect", "SetVisible(1)", "AddDocument(<path>)" (a
    // built-in sheet: "AddDocument(wheel sheet)" or "AddDocument(worm sheet)"), "SendCommand",
    // "Quit". A refused call is recorded too.
    std::vector<std::string> calls;
    // The texts sent, one per SendCommand.
    std::vector<std::string> sentTexts;
    // When set, the call of that name ("Connect", "SetVisible", "AddDocument", "SendCommand",
    // "Quit") throws DrawingAppError with this text.
    std::optional<std::string> failingCall;
    std::string failureText = "Виклик програми креслення не вдався";
    // What Refused reports after a text is sent.
    std::vector<std::string> refused;

    void Connect() override { Record("Connect", "Connect"); }
    void SetVisible(bool visible) override {
        Record("SetVisible", visible ? "SetVisible(1)" : "SetVisible(0)");
    }
    void AddDocument(Sheet sheet, const std::string& templatePath) override {
        const char* builtIn = sheet == Sheet::Worm ? "worm sheet" : "wheel sheet";
        Record("AddDocument", "AddDocument(" + (templatePath.empty() ? builtIn : templatePath) + ")");
    }
    void SendCommand(const std::string& text) override {
        Record("SendCommand", "SendCommand");
        sentTexts.push_back(text);
    }
    void Quit() override { Record("Quit", "Quit"); }
    std::vector<std::string> Refused() const override { return refused; }

    // The last text sent, empty when none was.
    std::string lastText() const { return sentTexts.empty() ? std::string() : sentTexts.back(); }

private:
    void Record(const std::string& name, std::string entry) {
        calls.push_back(std::move(entry));
        if (failingCall && *failingCall == name) throw DrawingAppError(failureText);
    }
};

}  // namespace tarnelo::drawing
