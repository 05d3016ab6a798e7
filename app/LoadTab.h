// Tab 1 "Параметри навантаження": the load data and the results of the load step.
#pragma once

#include <QWidget>

namespace tarnelo::app {

class LoadTab : public QWidget {
    Q_OBJECT
public:
    explicit LoadTab(QWidget* parent = nullptr);
};

}  // namespace tarnelo::app
