// Tab 2 "Матеріали": materials, allowable stresses, centre distance and module.
#pragma once

#include <QWidget>

namespace tarnelo::app {

class MaterialsTab : public QWidget {
    Q_OBJECT
public:
    explicit MaterialsTab(QWidget* parent = nullptr);
};

}  // namespace tarnelo::app
