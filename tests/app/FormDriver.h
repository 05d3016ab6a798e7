// What a person does with the main window, for the tests: typing, leaving, picking, clicking.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/MainWindow.h"

namespace tarnelo::app {

template <typename T = QWidget>
T* Control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Brings the tab holding `w` to the front, as the user does before working in it.
inline void ShowTabOf(MainWindow& window, QWidget* w) {
    auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
    }
}

// Types the characters one key at a time, Cyrillic letters included.
inline void Keys(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the text of a field by typing, without leaving it.
inline void Type(MainWindow& window, const char* field, const QString& text) {
    auto* edit = Control<QLineEdit>(window, field);
    ShowTabOf(window, edit);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        Keys(edit, text);
    }
}

// Leaves the focused field with the Tab key.
inline void Leave() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

inline void TypeAndLeave(MainWindow& window, const char* field, const QString& text) {
    Type(window, field, text);
    Leave();
}

// Types a text into an editable list.
inline void TypeInList(MainWindow& window, const char* list, const QString& text) {
    auto* combo = Control<QComboBox>(window, list);
    ShowTabOf(window, combo);
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    Keys(combo->lineEdit(), text);
}

// Picks an item of a list with the keyboard in its open drop-down.
inline void Pick(MainWindow& window, const char* list, const QString& item) {
    auto* combo = Control<QComboBox>(window, list);
    ShowTabOf(window, combo);
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) qFatal("no item in %s", list);
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

inline void Click(MainWindow& window, const char* button) {
    auto* b = Control<QPushButton>(window, button);
    ShowTabOf(window, b);
    QTest::mouseClick(b, Qt::LeftButton);
}

inline void Trigger(MainWindow& window, const char* menuItem) {
    Control<QAction>(window, menuItem)->trigger();
}

inline bool IsOn(MainWindow& window, const char* command) {
    if (auto* action = window.findChild<QAction*>(QString::fromLatin1(command))) {
        return action->isEnabled();
    }
    return Control(window, command)->isEnabled();
}

}  // namespace tarnelo::app
