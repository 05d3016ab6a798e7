// A form that shows nothing: the variant search runs the steps of the window on it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "UiPort.h"

namespace tarnelo::calc {

// Holds the texts of the entry fields as another form had them when it was made (the steps read
// a few again while they run), ignores what they show, and keeps what the search needs to know:
// which verdicts failed and which standard series ran out. Its steps form no label texts.
class QuietForm : public UiPort {
public:
    QuietForm();                              // the form's start texts
    explicit QuietForm(const UiPort& source);  // the fields as `source` holds them now

    std::string text(std::string_view control) const override;
    bool isChecked(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void setItems(std::string_view, const std::vector<std::string>&) override {}
    void setHint(std::string_view, std::string_view) override {}
    void setVisible(std::string_view, bool) override {}
    void setEnabled(std::string_view, bool) override {}
    void showMessage(const Message& message) override;
    void focus(std::string_view) override {}
    void showTab(int) override {}
    bool quiet() const override { return true; }

    // Forgets the verdicts and messages of the last design.
    void ClearRecords() {
        verdictWritten.fill(false);
        verdictFailed.fill(false);
        centreDistanceAboveSeries = false;
        moduleAboveSeries = false;
    }

    std::array<bool, 6> verdictWritten{};  // by Verdict
    std::array<bool, 6> verdictFailed{};
    bool centreDistanceAboveSeries = false;
    bool moduleAboveSeries = false;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace tarnelo::calc
