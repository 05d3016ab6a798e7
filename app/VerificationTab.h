// Tab 4 "Перевірочний розрахунок": strength, stiffness and heat balance with their verdicts.
#pragma once

#include <QWidget>

namespace tarnelo::app {

class VerificationTab : public QWidget {
    Q_OBJECT
public:
    explicit VerificationTab(QWidget* parent = nullptr);
};

}  // namespace tarnelo::app
