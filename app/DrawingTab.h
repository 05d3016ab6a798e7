// Tab 5 "Креслення": title-block entries, technical requirements and the drawing commands.
#pragma once

#include <QWidget>

namespace tarnelo::app {

class DrawingTab : public QWidget {
    Q_OBJECT
public:
    explicit DrawingTab(QWidget* parent = nullptr);
};

}  // namespace tarnelo::app
