// The variants window: every gear for the load of tab 1 in a sortable table, the search run off
// the window's thread, and the candidate the user takes handed to the main window.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QSortFilterProxyModel>
#include <atomic>
#include <memory>
#include <thread>

#include "calc/VariantSearch.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tarnelo::app {

// The rows of a search, one column per result; failed rows tinted and their reasons shown.
class VariantsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Grade, Casting, Steel, Bending, Z1, Z2, Q, ModuleCoef, Aw, M, X, Da2, B2,
        Efficiency, ContactRatio, BendingRatio, OilTemp, Cooling, RimMass, DaM2, Failed, ColumnCount
    };
    static constexpr int kSortRole = Qt::UserRole;

    void setTable(std::shared_ptr<const calc::VariantTable> table);
    const calc::VariantTable* table() const { return table_.get(); }
    const calc::Variant& variant(int row) const { return table_->rows[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const calc::VariantTable> table_;
};

// Valid rows only unless all are asked for; the largest centre distance and the highest oil
// temperature, when set (above 0).
class VariantsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    void setShowAll(bool on);
    void setLimits(double maxAw, double maxOilTemp);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool showAll_ = false;
    double maxAw_ = 0;
    double maxOilTemp_ = 0;
};

class VariantsWindow : public QDialog {
    Q_OBJECT
public:
    // `start` makes the search of the main window's state and form as they are now.
    using SearchFactory = std::function<calc::VariantSearch(calc::VariantOptions)>;
    explicit VariantsWindow(SearchFactory start, QWidget* parent = nullptr);
    ~VariantsWindow() override;

    // Starts a new search (the one running, if any, is cancelled first).
    void search();
    bool searching() const { return worker_.joinable(); }
    VariantsModel& model() { return model_; }
    VariantsFilter& filter() { return filter_; }
    QTableView& view() { return *view_; }
    // Hands the candidate of the view's current row to whoever takes it.
    void takeCurrent();
    // The load data of tab 1 changed after the search: the table is marked out of date, nothing
    // of it can be taken, and one click searches again.
    void markStale();
    bool stale() const { return stale_; }

signals:
    void taken(const calc::Variant& variant);
    void searchFinished();

private:
    void cancel();
    void finish(std::shared_ptr<calc::VariantTable> table);
    void showSummary();
    void applyLimits();

    SearchFactory start_;
    VariantsModel model_;
    VariantsFilter filter_;
    QTableView* view_ = nullptr;
    QCheckBox* showAll_ = nullptr;
    QCheckBox* allGrades_ = nullptr;
    QDoubleSpinBox* maxAw_ = nullptr;
    QDoubleSpinBox* maxOil_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* rerun_ = nullptr;
    bool stale_ = false;
    QLabel* summary_ = nullptr;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
    int generation_ = 0;  // a result of an earlier search that arrives late is dropped
};

}  // namespace tarnelo::app
