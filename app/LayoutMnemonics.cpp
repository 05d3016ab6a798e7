// Mnemonics of Ukrainian letters typed with a Latin keyboard layout.
#include "app/LayoutMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarnelo::app {
namespace {

// The mnemonic letter of a caption ("&Файл" → 'ф'), lower case; null without one.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

bool HasMnemonic(const QList<QAction*>& actions, QChar letter) {
    for (const QAction* a : actions) {
        if (a->isVisible() && MnemonicOf(a->text()) == letter) return true;
    }
    return false;
}

}  // namespace

QChar UkrainianLetterOnKey(int key) {
    static const struct {
        int key;
        char16_t letter;
    } kKeys[] = {
        {Qt::Key_Q, u'й'}, {Qt::Key_W, u'ц'}, {Qt::Key_E, u'у'}, {Qt::Key_R, u'к'},
        {Qt::Key_T, u'е'}, {Qt::Key_Y, u'н'}, {Qt::Key_U, u'г'}, {Qt::Key_I, u'ш'},
        {Qt::Key_O, u'щ'}, {Qt::Key_P, u'з'}, {Qt::Key_BracketLeft, u'х'},
        {Qt::Key_BracketRight, u'ї'}, {Qt::Key_A, u'ф'}, {Qt::Key_S, u'і'}, {Qt::Key_D, u'в'},
        {Qt::Key_F, u'а'}, {Qt::Key_G, u'п'}, {Qt::Key_H, u'р'}, {Qt::Key_J, u'о'},
        {Qt::Key_K, u'л'}, {Qt::Key_L, u'д'}, {Qt::Key_Semicolon, u'ж'},
        {Qt::Key_Apostrophe, u'є'}, {Qt::Key_Z, u'я'}, {Qt::Key_X, u'ч'}, {Qt::Key_C, u'с'},
        {Qt::Key_V, u'м'}, {Qt::Key_B, u'и'}, {Qt::Key_N, u'т'}, {Qt::Key_M, u'ь'},
        {Qt::Key_Comma, u'б'}, {Qt::Key_Period, u'ю'},
    };
    for (const auto& k : kKeys) {
        if (k.key == key) return QChar(k.letter);
    }
    return {};
}

LayoutMnemonics::LayoutMnemonics(QMainWindow* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

bool LayoutMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QChar letter = UkrainianLetterOnKey(key->key());
    if (letter.isNull()) return false;
    const QChar latin = key->text().isEmpty() ? QChar() : key->text().at(0).toLower();
    // A Ukrainian layout types the letter itself: Qt matches it without help.
    if (latin.isNull() || latin.unicode() >= 0x80) return false;

    // An open menu of the window: its items' letters without Alt.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
        QWidget* owner = menu;
        while (owner && !qobject_cast<QMenuBar*>(owner) && owner != window_) owner = owner->parentWidget();
        if (!owner || owner->window() != window_) return false;
        if (HasMnemonic(menu->actions(), latin) || !HasMnemonic(menu->actions(), letter)) return false;
        QKeyEvent ukrainian(QEvent::KeyPress, key->key(), key->modifiers(), QString(letter));
        QCoreApplication::sendEvent(menu, &ukrainian);
        return true;
    }

    if (modifiers != Qt::AltModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_ || QApplication::activePopupWidget()) return false;
    // The menu bar first, then the buttons and the labels of the tab on screen.
    QMenuBar* bar = window_->menuBar();
    if (HasMnemonic(bar->actions(), latin)) return false;
    for (QAction* a : bar->actions()) {
        if (a->isVisible() && a->isEnabled() && MnemonicOf(a->text()) == letter) {
            bar->setActiveAction(a);
            return true;
        }
    }
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        if (MnemonicOf(button->text()) == latin && button->isVisible()) return false;
    }
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && MnemonicOf(button->text()) == letter) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    }
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy() && MnemonicOf(label->text()) == letter) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace tarnelo::app
