// Alt+letter mnemonics whichever keyboard layout is on. The window's mnemonics are Ukrainian
// letters ("&Файл": Alt+Ф); with a Latin layout the same key gives Alt+A, which Qt does not
// match. The key is taken as the Ukrainian letter printed on it (ЙЦУКЕН over QWERTY) when no
// mnemonic uses the Latin letter itself.
#pragma once

#include <QChar>
#include <QObject>

class QMainWindow;

namespace tarnelo::app {

// The Ukrainian letter on the key that gives `key` in the US layout (Qt::Key_A → 'ф'); a null
// character for a key without one.
QChar UkrainianLetterOnKey(int key);

class LayoutMnemonics : public QObject {
public:
    // Watches the application's key presses for `window` and its menus.
    explicit LayoutMnemonics(QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window_;
};

}  // namespace tarnelo::app
