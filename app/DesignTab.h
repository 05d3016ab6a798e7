// Tab 3 "Проєктний розрахунок": geometry, efficiency and mesh forces.
#pragma once

#include <QWidget>

namespace tarnelo::app {

class DesignTab : public QWidget {
    Q_OBJECT
public:
    explicit DesignTab(QWidget* parent = nullptr);
};

}  // namespace tarnelo::app
