// The rows of the group "Перевірки" on tab 3: one row per design check with its value, bound and
// verdict, green when it holds and red when not; the whole sentence is the row's hint.
#pragma once

#include <QWidget>
#include <vector>

#include "calc/DesignCheck.h"

class QLabel;

namespace tarnelo::app {

class ChecksTable : public QWidget {
    Q_OBJECT
public:
    explicit ChecksTable(QWidget* parent = nullptr);

    // Shows the checks in their order; an empty list leaves the rows blank ("---").
    void ShowChecks(const std::vector<calc::DesignCheck>& checks);

private:
    struct Row {
        QLabel* name;
        QLabel* value;
        QLabel* limit;
        QLabel* verdict;
    };
    std::vector<Row> rows_;
};

}  // namespace tarnelo::app
