// The About window "О программе": picture, program name and version, authorship and the link.
#pragma once

#include <QDialog>

namespace tarnelo::app {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

signals:
    void linkClicked();  // the home-page link; the window stays open
};

}  // namespace tarnelo::app
