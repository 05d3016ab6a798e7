// The variants window.
#include "app/VariantsWindow.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/FormStyle.h"
#include "calc/NumberForms.h"
#include "calc/Quantities.h"

namespace tarnelo::app {

namespace {

using S = calc::DesignState;

// A column's heading: its own words, or the symbol and unit of a quantity with the quantity's
// words as the hint.
struct ColumnInfo {
    std::string_view title;
    std::string_view hint;
    const calc::Quantity* quantity = nullptr;
};
template <typename Value>
constexpr ColumnInfo Of(Value S::*field) {
    return {{}, {}, &calc::QuantityOf(field)};
}
constexpr ColumnInfo kColumns[VariantsModel::ColumnCount] = {
    {"Матеріал вінця", "Марка бронзи або чавуну вінця колеса"},
    {"Відливання", "Спосіб відливання вінця"},
    {"Сталь черв'яка, термообробка", "Усі сталі й термообробки, що дають ці самі числа; найдешевша перша"},
    {"[σ]F для", "Допустиме напруження згину: для колеса з бронзи чи для зубців"},
    Of(&S::Z1),
    Of(&S::Z2),
    Of(&S::Q),
    Of(&S::ModuleCoef),
    Of(&S::Aw),
    Of(&S::M),
    Of(&S::X),
    Of(&S::Da2),
    Of(&S::B2),
    Of(&S::Efficiency),
    {"σH/[σ]H", "Контактне напруження до допустимого"},
    {"σF/[σ]F", "Напруження згину до допустимого"},
    Of(&S::OilTemp),
    {"Охолодження", "Чого потребує тепловий баланс: корпус без обдуву, ребра (площа в 1,5 раза більша) "
                    "чи вентилятор на валу черв'яка"},
    {"Маса вінця, кг", "Об'єм вінця за кресленням (пояс під западинами 2,5·m і половина зубчастого "
                       "поясу) на густину: бронза 8800, чавун 7200 кг/м³"},
    Of(&S::DaM2),
    {"Не виконується", "Перевірки, яких варіант не проходить"},
};

QString Title(const ColumnInfo& column) {
    if (!column.quantity) return Qs(column.title);
    QString title = Qs(calc::PlainSymbol(column.quantity->symbol));
    if (!column.quantity->unit.empty()) title += QStringLiteral(", ") + Qs(column.quantity->unit);
    return title;
}

QString Hint(const ColumnInfo& column) { return Qs(column.quantity ? column.quantity->words : column.hint); }

double Number(const calc::Variant& v, int column) {
    switch (column) {
        case VariantsModel::Z1: return v.Z1;
        case VariantsModel::Z2: return v.Z2;
        case VariantsModel::Q: return v.Q;
        case VariantsModel::ModuleCoef: return v.ModuleCoef;
        case VariantsModel::Aw: return v.Aw;
        case VariantsModel::M: return v.M;
        case VariantsModel::X: return v.X;
        case VariantsModel::Da2: return v.Da2;
        case VariantsModel::B2: return v.B2;
        case VariantsModel::Efficiency: return v.Efficiency;
        case VariantsModel::ContactRatio: return v.SigmaHRatio;
        case VariantsModel::BendingRatio: return v.SigmaFRatio;
        case VariantsModel::OilTemp: return v.OilTemp;
        case VariantsModel::RimMass: return v.RimMass;
        case VariantsModel::DaM2: return v.DaM2;
        default: return 0;
    }
}

// Results a stopped candidate does not have.
bool IsResult(int column) { return column >= VariantsModel::Aw && column <= VariantsModel::DaM2; }

}  // namespace

// ---- Model ---------------------------------------------------------------------------------

void VariantsModel::setTable(std::shared_ptr<const calc::VariantTable> table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int VariantsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->rows.size());
}

int VariantsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant VariantsModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid()) return {};
    const calc::Variant& v = variant(index.row());
    const int column = index.column();
    const bool stopped = v.fails(calc::kFailureStopped);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Grade: return Qs(calc::GradeOf(v));
                case Casting: return Qs(calc::CastingOf(v));
                case Steel: return QString::fromStdString(calc::SteelsOf(v));
                case Cooling: return stopped ? QString() : Qs(calc::CoolingOf(v));
                case Bending: return v.bending == 0 ? QStringLiteral("бронзи") : QStringLiteral("зубців");
                case Failed: return QString::fromStdString(calc::FailureText(v, *table_));
                default:
                    if (stopped && IsResult(column)) return QString();
                    return QString::fromStdString(calc::NumberText(Number(v, column)));
            }
        case kSortRole:
            switch (column) {
                case Grade: case Casting: case Steel: case Bending: case Failed:
                    return data(index, Qt::DisplayRole);
                case Cooling: return stopped ? QVariant(qInf()) : QVariant(v.cooling);
                default:
                    return stopped && IsResult(column) ? QVariant(qInf()) : QVariant(Number(v, column));
            }
        case Qt::TextAlignmentRole:
            return column >= Z1 && column <= DaM2 && column != Cooling ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return v.valid() ? QVariant() : QVariant(QBrush(QColor(0xfd, 0xe2, 0xe0)));
        case Qt::ToolTipRole:
            return v.valid() ? QVariant() : QVariant(QString::fromStdString(calc::FailureText(v, *table_)));
        default:
            return {};
    }
}

QVariant VariantsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return Title(kColumns[section]);
    if (role == Qt::ToolTipRole && !Hint(kColumns[section]).isEmpty()) return Hint(kColumns[section]);
    return {};
}

// ---- Filter --------------------------------------------------------------------------------

void VariantsFilter::setShowAll(bool on) {
    showAll_ = on;
    invalidateFilter();
}

void VariantsFilter::setLimits(double maxAw, double maxOilTemp) {
    maxAw_ = maxAw;
    maxOilTemp_ = maxOilTemp;
    invalidateFilter();
}

bool VariantsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto* model = static_cast<const VariantsModel*>(sourceModel());
    const calc::Variant& v = model->variant(sourceRow);
    if (!showAll_ && !v.valid()) return false;
    const bool computed = !v.fails(calc::kFailureStopped);
    if (maxAw_ > 0 && (!computed || v.Aw > maxAw_)) return false;
    if (maxOilTemp_ > 0 && (!computed || v.OilTemp > maxOilTemp_)) return false;
    return true;
}

// ---- Window --------------------------------------------------------------------------------

VariantsWindow::VariantsWindow(SearchFactory start, QWidget* parent)
    : QDialog(parent), start_(std::move(start)) {
    setWindowTitle(QStringLiteral("Варіанти передачі"));
    setObjectName(QStringLiteral("VariantsWindow"));

    showAll_ = new QCheckBox(QStringLiteral("Показати всі (і ті, що не проходять)"));
    showAll_->setObjectName(QStringLiteral("VariantsShowAll"));
    allGrades_ = new QCheckBox(QStringLiteral("Усі марки вінця"));
    allGrades_->setToolTip(QStringLiteral("Не лише дві марки, придатні для очікуваної швидкості ковзання"));
    maxAw_ = new QDoubleSpinBox;
    maxAw_->setObjectName(QStringLiteral("VariantsMaxAw"));
    maxAw_->setRange(0, 1000);
    maxAw_->setDecimals(0);
    maxAw_->setSpecialValueText(QStringLiteral("будь-яка"));
    maxOil_ = new QDoubleSpinBox;
    maxOil_->setObjectName(QStringLiteral("VariantsMaxOilTemp"));
    maxOil_->setRange(0, 500);
    maxOil_->setDecimals(0);
    maxOil_->setSpecialValueText(QStringLiteral("будь-яка"));
    auto* limits = new QHBoxLayout;
    limits->addWidget(showAll_);
    limits->addSpacing(12);
    limits->addWidget(allGrades_);
    limits->addSpacing(12);
    limits->addWidget(new QLabel(QStringLiteral("Найбільша aw, мм:")));
    limits->addWidget(maxAw_);
    limits->addWidget(new QLabel(QStringLiteral("Найвища tм, °C:")));
    limits->addWidget(maxOil_);
    limits->addStretch();

    filter_.setSourceModel(&model_);
    filter_.setSortRole(VariantsModel::kSortRole);
    view_ = new QTableView;
    view_->setModel(&filter_);
    view_->setSortingEnabled(true);
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the search's own order
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setStretchLastSection(true);

    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("VariantsSummary"));
    summary_->setWordWrap(true);
    progress_ = new QProgressBar;
    cancel_ = new QPushButton(QStringLiteral("Скасувати"));
    take_ = new QPushButton(QStringLiteral("Прийняти"));
    take_->setObjectName(QStringLiteral("VariantsTake"));
    take_->setDefault(true);
    take_->setToolTip(QStringLiteral("Перенести вибраний варіант у головне вікно і розрахувати його"));
    rerun_ = new QPushButton(QStringLiteral("Шукати знову"));
    rerun_->setObjectName(QStringLiteral("VariantsRerun"));
    rerun_->setToolTip(QStringLiteral("Пошук за даними навантаження, як вони є зараз"));
    rerun_->setVisible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    bottom->addStretch();
    bottom->addWidget(rerun_);
    bottom->addWidget(take_);

    auto* column = new QVBoxLayout(this);
    column->addLayout(limits);
    column->addWidget(view_, 1);
    column->addWidget(summary_);
    column->addLayout(bottom);

    connect(showAll_, &QCheckBox::toggled, this, [this](bool on) {
        filter_.setShowAll(on);
        view_->resizeColumnsToContents();  // the failed rows have figures of their own
        showSummary();
    });
    connect(allGrades_, &QCheckBox::toggled, this, [this] { search(); });
    connect(maxAw_, &QDoubleSpinBox::valueChanged, this, [this] { applyLimits(); });
    connect(maxOil_, &QDoubleSpinBox::valueChanged, this, [this] { applyLimits(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(take_, &QPushButton::clicked, this, [this] { takeCurrent(); });
    connect(rerun_, &QPushButton::clicked, this, [this] { search(); });
    connect(view_, &QTableView::doubleClicked, this, [this] { takeCurrent(); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { take_->setEnabled(view_->currentIndex().isValid() && !searching() && !stale_); });
    // As large as the table wants at 100 %, never larger than the screen (150 % on a laptop).
    QSize size(1180, 560);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    resize(size);
}

VariantsWindow::~VariantsWindow() {
    if (stop_) *stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void VariantsWindow::search() {
    if (stop_) *stop_ = true;
    if (worker_.joinable()) worker_.join();
    calc::VariantOptions options;
    options.allGrades = allGrades_->isChecked();
    // Made here, on the window's thread: it reads the main window's fields once.
    auto searchOfNow = std::make_shared<calc::VariantSearch>(start_(options));
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stop_ = stop;
    const int generation = ++generation_;
    stale_ = false;
    setWindowTitle(QStringLiteral("Варіанти передачі"));
    rerun_->setVisible(false);
    model_.setTable(nullptr);
    summary_->setText(QStringLiteral("Пошук варіантів…"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setVisible(true);
    cancel_->setVisible(true);
    take_->setEnabled(false);
    worker_ = std::thread([this, searchOfNow, stop, generation] {
        auto table = std::make_shared<calc::VariantTable>(
            searchOfNow->Run([this, stop, generation](std::size_t done, std::size_t total) {
                if (*stop) return false;
                QMetaObject::invokeMethod(this, [this, done, total, generation] {
                    if (generation != generation_) return;
                    progress_->setRange(0, static_cast<int>(total));
                    progress_->setValue(static_cast<int>(done));
                }, Qt::QueuedConnection);
                return true;
            }));
        QMetaObject::invokeMethod(this, [this, table, generation] {
            if (generation == generation_) finish(table);
        }, Qt::QueuedConnection);
    });
}

void VariantsWindow::cancel() {
    if (stop_) *stop_ = true;
}

void VariantsWindow::finish(std::shared_ptr<calc::VariantTable> table) {
    if (worker_.joinable()) worker_.join();
    progress_->setVisible(false);
    cancel_->setVisible(false);
    model_.setTable(std::move(table));
    view_->resizeColumnsToContents();
    // Wide enough for every column, as far as the screen allows.
    int wanted = view_->verticalHeader()->width() + 2 * view_->frameWidth() +
                 view_->verticalScrollBar()->sizeHint().width() + layout()->contentsMargins().left() +
                 layout()->contentsMargins().right();
    for (int c = 0; c < VariantsModel::Failed; ++c) wanted += view_->columnWidth(c);
    wanted += 220;  // the start of the reasons
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        wanted = std::min(wanted, room.width() - 40);
        if (wanted > width()) {
            resize(wanted, height());
            // Kept on the screen: moved left as far as it grew past the right edge.
            const int right = std::min(x() + frameGeometry().width(), room.right());
            move(std::max(room.left(), right - frameGeometry().width()), y());
        }
    }
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    filter_.sort(-1);
    showSummary();
    if (filter_.rowCount() > 0) view_->selectRow(0);
    take_->setEnabled(view_->currentIndex().isValid() && !stale_);
    emit searchFinished();
}

void VariantsWindow::showSummary() {
    const calc::VariantTable* table = model_.table();
    if (!table) return;
    QString text;
    const std::string none = calc::NoVariantSentence(*table);
    if (!none.empty()) {
        text = QString::fromStdString(none);
    } else {
        text = QStringLiteral("Проходять усі перевірки %1 з %2 варіантів; упорядковано за aw, потім за масою вінця "
                              "і охолодженням.")
                   .arg(table->validCount())
                   .arg(table->rows.size());
    }
    if (stale_) {
        text = QStringLiteral("Таблиця застаріла: дані навантаження на першій вкладці змінилися після пошуку. "
                              "Натисніть «Шукати знову». ") +
               text;
    }
    if (table->cancelled) {
        text += QStringLiteral(" Пошук скасовано: перевірено %1 з %2.").arg(table->rows.size()).arg(table->gridSize);
    }
    summary_->setText(text);
}

void VariantsWindow::applyLimits() {
    filter_.setLimits(maxAw_->value(), maxOil_->value());
}

void VariantsWindow::markStale() {
    if (stale_) return;
    stale_ = true;
    setWindowTitle(QStringLiteral("Варіанти передачі (застаріла)"));
    take_->setEnabled(false);
    rerun_->setVisible(true);
    showSummary();
}

void VariantsWindow::takeCurrent() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid() || searching() || stale_) return;
    const QModelIndex source = filter_.mapToSource(current);
    emit taken(model_.variant(source.row()));
}

}  // namespace tarnelo::app
