// The window as the calculation's UI port: every text, list, hint, visibility, command state,
// message and focus the steps ask for goes to the control of that name.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/ChecksTable.h"
#include "app/FieldGuard.h"
#include "app/FormStyle.h"
#include "app/MainWindow.h"
#include "calc/Controls.h"

namespace tarnelo::app {

namespace {

// Writes a list's text as the program does: an item of the list becomes the current one.
void SetComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) combo->setCurrentIndex(index);
    combo->setEditText(text);
}

}  // namespace

QObject* MainWindow::find(std::string_view name) const {
    auto it = controls_.find(name);
    if (!calc::IsControl(name) || it == controls_.end()) {
        throw std::logic_error("Форма не має елемента " + std::string(name));
    }
    return it->second;
}

QWidget* MainWindow::widget(std::string_view name) const {
    auto* w = qobject_cast<QWidget*>(find(name));
    if (!w) throw std::logic_error("Елемент форми " + std::string(name) + " не є полем");
    return w;
}

std::string MainWindow::text(std::string_view control) const {
    QWidget* w = widget(control);
    QString t;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        t = edit->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        t = combo->currentText();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        t = memo->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        t = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        t = button->text();
    }
    return t.toStdString();
}

bool MainWindow::isChecked(std::string_view control) const {
    auto* button = qobject_cast<QAbstractButton*>(widget(control));
    return button && button->isChecked();
}

void MainWindow::setText(std::string_view control, std::string_view text) {
    QWidget* w = widget(control);
    const QString t = Qs(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(t);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        SetComboText(combo, t);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(t);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setChecked(text == "1");  // the program ticks a box as the headless form holds it
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        // A verdict reads at a glance: green when the condition holds, red when it fails.
        for (const calc::VerdictLabel& verdict : calc::kVerdictLabels) {
            if (verdict.control != control) continue;
            const std::string_view sentence(text);
            if (sentence.ends_with(verdict.fails)) {
                SetVerdictColour(label, false);
            } else if (sentence.ends_with(verdict.holds)) {
                SetVerdictColour(label, true);
            }
        }
    }
}

void MainWindow::setItems(std::string_view control, const std::vector<std::string>& items) {
    auto* combo = qobject_cast<QComboBox*>(widget(control));
    if (!combo) return;
    // Replacing the list leaves the text shown in the box as it was.
    const QString shown = combo->currentText();
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    FitComboToItems(combo);
    SetComboText(combo, shown);
}

void MainWindow::setHint(std::string_view control, std::string_view hint) {
    widget(control)->setToolTip(Qs(hint));
}

void MainWindow::setVisible(std::string_view control, bool visible) {
    widget(control)->setVisible(visible);
    if (auto unit = unitLabels_.find(control); unit != unitLabels_.end()) unit->second->setVisible(visible);
}

void MainWindow::setEnabled(std::string_view command, bool enabled) {
    // The variants are searched on the load step's results, as the sizing is.
    if (command == "Button6") {
        if (variantsButton_) variantsButton_->setEnabled(enabled);
        if (variantsAction_) variantsAction_->setEnabled(enabled);
    }
    QObject* target = find(command);
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setEnabled(enabled);
    } else if (auto* w = qobject_cast<QWidget*>(target)) {
        w->setEnabled(enabled);
    }
}

void MainWindow::showMessage(const calc::Message& message) {
    if (collecting_) {
        collecting_->push_back(message);
        return;
    }
    services_.messages->show(message);
}

void MainWindow::focus(std::string_view control) {
    // Giving the focus back to a field is no leaving of the field that had it meanwhile.
    guard_->returnFocus(widget(control));
}

void MainWindow::showTab(int tab) {
    tabs_->setCurrentIndex(tab);
}

void MainWindow::showChecks(const std::vector<calc::DesignCheck>& checks) {
    checks_->ShowChecks(checks);
}


}  // namespace tarnelo::app
