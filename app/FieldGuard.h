// The rules of a field's handler as the user meets them: a field is read whole when it is left
// (by Tab, a click elsewhere, a shortcut, another tab), never while it is typed; its handler runs
// first, and a box shown for it ends that action there. The messages of one leaving come as one
// box at most, and a warning that only warns comes once for a text.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <map>

#include "calc/DesignState.h"
#include "calc/UiPort.h"

class QEvent;
class QMainWindow;
class QWidget;

namespace tarnelo::app {

class FieldGuard : public QObject {
    Q_OBJECT
public:
    using Guarded = std::function<void(const std::function<void()>&)>;
    using Handler = std::function<void(calc::DesignState&, calc::UiPort&)>;
    // `form` is the window's form interface, `runGuarded` runs a handler so that an error
    // escaping it is shown and the program goes on; `afterField` runs after each reading.
    FieldGuard(QMainWindow& window, calc::UiPort& form, calc::DesignState& state,
               Guarded runGuarded, std::function<void()> afterField);

    // A field whose handler runs when it is left.
    void addField(QWidget* field, Handler handler);
    // Runs the field's handler as the user's leaving of it; true when a box was shown.
    bool checkLeftField(QObject* field);
    // Reads the field that has the focus, as a command from the menu does before it runs (the
    // menu takes no focus from it); true when a box was shown, which ends the command.
    bool settleFocusedField();
    // Forgets what was said and warned about (a new design).
    void forgetWarnings();
    // Gives the focus back to a field: no leaving of the field that had it meanwhile.
    void returnFocus(QWidget* field);
    // No handler runs any more (the window is being taken down).
    void clear() { fields_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FieldRule {
        Handler handler;
        QString warnedText;    // the text the last warning that only warns was shown for
        bool warned = false;
    };
    class FieldPort;
    // For a press (at a point of the window) or a shortcut aimed at `target`: when it takes the
    // user out of the focused field, checks the field; true when a box ended the action.
    bool leavingFocusedField(QWidget* target, QEvent* event, QPoint at);

    QMainWindow& window_;
    calc::UiPort& form_;
    calc::DesignState& state_;
    Guarded runGuarded_;
    std::function<void()> afterField_;
    std::map<QObject*, FieldRule> fields_;
    QObject* checkedBeforeLeaving_ = nullptr;  // leave check already done for this action
    bool swallowPress_ = false;  // the press that moved the focus was answered by a box
    bool returningFocus_ = false;
};

}  // namespace tarnelo::app
