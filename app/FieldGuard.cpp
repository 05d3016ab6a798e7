// Leaving a field: its handler first, one box at most, the action ended by a box.
#include "app/FieldGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTabBar>
#include <QWindow>

namespace tarnelo::app {

// The form as one field's handler sees it: everything goes to the window except the messages
// and the focus, which follow the rules of the user's action.
class FieldGuard::FieldPort : public calc::UiPort {
public:
    FieldPort(calc::UiPort& window, FieldRule& rule, QObject* field)
        : window_(window), rule_(rule), field_(field) {}

    bool shownBox() const { return shown_; }
    bool warned() const { return warnedNow_; }

    std::string text(std::string_view c) const override { return window_.text(c); }
    bool isChecked(std::string_view c) const override { return window_.isChecked(c); }
    void setText(std::string_view c, std::string_view t) override { window_.setText(c, t); }
    void setItems(std::string_view c, const std::vector<std::string>& items) override {
        window_.setItems(c, items);
    }
    void setHint(std::string_view c, std::string_view h) override { window_.setHint(c, h); }
    void setVisible(std::string_view c, bool v) override { window_.setVisible(c, v); }
    void setEnabled(std::string_view c, bool on) override { window_.setEnabled(c, on); }
    void showTab(int tab) override { window_.showTab(tab); }
    void showChecks(const std::vector<calc::DesignCheck>& checks) override {
        window_.showChecks(checks);
    }

    void showMessage(const calc::Message& message) override {
        said_ = true;
        lastShown_ = false;
        if (shown_) return;  // one box for one action
        // A warning that only warns (no beep, no error icon) comes once for a text.
        const bool warnOnly = message.kind == calc::MessageKind::Message && !message.beep;
        if (warnOnly) {
            const QString now = fieldText();
            warnedNow_ = true;
            if (rule_.warned && rule_.warnedText == now) return;
            rule_.warned = true;
            rule_.warnedText = now;
        }
        window_.showMessage(message);
        shown_ = lastShown_ = true;
    }
    void focus(std::string_view control) override {
        // The focus goes back with a box the user has seen, never after one left out.
        if (said_ && !lastShown_) return;
        window_.focus(control);
    }

private:
    QString fieldText() const {
        if (auto* edit = qobject_cast<QLineEdit*>(field_)) return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(field_)) return combo->currentText();
        return {};
    }

    calc::UiPort& window_;
    FieldRule& rule_;
    QObject* field_;
    bool said_ = false;
    bool shown_ = false;
    bool lastShown_ = false;
    bool warnedNow_ = false;
};

FieldGuard::FieldGuard(QMainWindow& window, calc::UiPort& form, calc::DesignState& state,
                       Guarded runGuarded, std::function<void()> afterField)
    : QObject(&window), window_(window), form_(form), state_(state),
      runGuarded_(std::move(runGuarded)), afterField_(std::move(afterField)) {}

void FieldGuard::addField(QWidget* field, Handler handler) {
    fields_.emplace(field, FieldRule{std::move(handler)});
}

void FieldGuard::forgetWarnings() {
    for (auto& [field, rule] : fields_) rule.warned = false;
}

bool FieldGuard::settleFocusedField() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != &window_) return false;
    return checkLeftField(focused);
}

void FieldGuard::returnFocus(QWidget* field) {
    returningFocus_ = true;
    const auto done = qScopeGuard([this] { returningFocus_ = false; });
    field->setFocus(Qt::OtherFocusReason);
}

bool FieldGuard::checkLeftField(QObject* field) {
    auto it = fields_.find(field);
    if (it == fields_.end()) return false;
    FieldRule& rule = it->second;
    FieldPort port(form_, rule, field);
    runGuarded_([&] { rule.handler(state_, port); });
    if (!port.warned()) rule.warned = false;
    if (afterField_) afterField_();
    return port.shownBox();
}

bool FieldGuard::leavingFocusedField(QWidget* target, QEvent* event, QPoint at) {
    QWidget* focused = QApplication::focusWidget();
    if (!target || !focused || !fields_.contains(focused)) return false;
    if (target == focused || focused->isAncestorOf(target)) return false;
    bool leaves = false;
    if (event->type() == QEvent::Shortcut) {
        leaves = true;
    } else if (auto* bar = qobject_cast<QTabBar*>(target)) {
        const int tab = bar->tabAt(bar->mapFrom(&window_, at));
        leaves = tab >= 0 && tab != bar->currentIndex();
    } else {
        // The widget that a click gives the focus to, as the application finds it.
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
                leaves = taker != focused;
                break;
            }
            if (w->isWindow()) break;
        }
    }
    if (!leaves) return false;
    checkedBeforeLeaving_ = focused;
    return checkLeftField(focused);
}

bool FieldGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (watched == window_.windowHandle()) {
                // Seen at the window, before the press gives the focus to what it hits.
                checkedBeforeLeaving_ = nullptr;
                swallowPress_ = false;
                const QPoint at = press->position().toPoint();
                if (leavingFocusedField(window_.childAt(at), event, at)) return true;
            } else if (auto* w = qobject_cast<QWidget*>(watched);
                       w && event->spontaneous() && w->window() == &window_) {
                // A press handed to the widget directly: the focus has moved already, and a
                // box shown for leaving the field ends the press here.
                if (swallowPress_) {
                    swallowPress_ = false;
                    return true;
                }
                if (!checkedBeforeLeaving_ &&
                    leavingFocusedField(w, event, w->mapTo(&window_, press->position().toPoint()))) {
                    return true;
                }
            }
            break;
        }
        case QEvent::KeyPress:
            if (watched == window_.windowHandle()) checkedBeforeLeaving_ = nullptr;
            break;
        case QEvent::Shortcut:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == &window_) {
                checkedBeforeLeaving_ = nullptr;
                if (leavingFocusedField(w, event, {})) return true;
            }
            break;
        case QEvent::FocusOut: {
            if (returningFocus_ || !fields_.contains(watched)) break;
            // Leaving a field is a move of the focus inside the window by the user: a message
            // box, a menu or another application taking the focus is not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool inside = reason != Qt::ActiveWindowFocusReason &&
                                reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
            if (!inside) break;
            if (checkedBeforeLeaving_ == watched) {
                checkedBeforeLeaving_ = nullptr;  // checked when the press came
                break;
            }
            if (checkLeftField(watched) && reason == Qt::MouseFocusReason) swallowPress_ = true;
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarnelo::app
