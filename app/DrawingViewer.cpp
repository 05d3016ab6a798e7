// The viewer window of the built-in drawing application.
#include "app/DrawingViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "cad/ExportFormat.h"
#include "cad/QtPainterRenderer.h"

namespace tarnelo::app {
namespace {

// The sheet on screen: pixels per millimetre and the millimetre point at the widget's origin.
class DrawingCanvas : public QWidget {
public:
    explicit DrawingCanvas(std::shared_ptr<const cad::Document> document, QWidget* parent)
        : QWidget(parent), document_(std::move(document)) {
        setMinimumSize(320, 240);
        setMouseTracking(false);
        setFocusPolicy(Qt::WheelFocus);
        setCursor(Qt::CrossCursor);
    }

    const cad::Document& Document() const { return *document_; }

    void Fit() {
        cad::Page page = cad::PageOf(document_->drawing);
        double sx = (width() - 20) / std::max(page.width, 1.0);
        double sy = (height() - 20) / std::max(page.height, 1.0);
        scale_ = std::max(std::min(sx, sy), 0.01);
        // Centre the page.
        originX_ = page.x0 - (width() / scale_ - page.width) / 2;
        originTop_ = page.y0 + page.height + (height() / scale_ - page.height) / 2;
        fitted_ = true;
        update();
    }

    double Scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(236, 236, 236));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.resetTransform();
        painter.translate(-originX_ * scale_, originTop_ * scale_);
        painter.scale(scale_, -scale_);
        const cad::Drawing& d = document_->drawing;
        const cad::Page page = cad::PageOf(d);
        painter.fillRect(QRectF(page.x0, page.y0, page.width, page.height), Qt::white);
        cad::QtPainterRenderer renderer(painter, 1.0 / scale_);
        cad::RenderDrawing(d, renderer, cad::RenderOptions{true});
    }
    void resizeEvent(QResizeEvent*) override {
        if (fitted_ || scale_ <= 0) Fit();
    }
    void showEvent(QShowEvent*) override {
        if (!fitted_) Fit();
    }
    void wheelEvent(QWheelEvent* e) override {
        double steps = e->angleDelta().y() / 120.0;
        if (steps == 0) return;
        QPointF at = e->position();
        double mmX = originX_ + at.x() / scale_, mmY = originTop_ - at.y() / scale_;
        scale_ = std::clamp(scale_ * std::pow(1.25, steps), 0.02, 400.0);
        originX_ = mmX - at.x() / scale_;
        originTop_ = mmY + at.y() / scale_;
        fitted_ = false;
        update();
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton || e->button() == Qt::MiddleButton) {
            dragFrom_ = e->position();
            dragging_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!dragging_) return;
        QPointF d = e->position() - dragFrom_;
        dragFrom_ = e->position();
        originX_ -= d.x() / scale_;
        originTop_ += d.y() / scale_;
        fitted_ = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        dragging_ = false;
        setCursor(Qt::CrossCursor);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { Fit(); }

private:
    std::shared_ptr<const cad::Document> document_;
    double scale_ = 1;
    double originX_ = 0, originTop_ = 420;
    bool fitted_ = false;
    bool dragging_ = false;
    QPointF dragFrom_;
};

QWidget* MakeDocumentPage(std::shared_ptr<const cad::Document> document, QWidget* parent) {
    auto* splitter = new QSplitter(Qt::Vertical, parent);
    auto* canvas = new DrawingCanvas(document, splitter);
    canvas->setObjectName(QStringLiteral("canvas"));
    splitter->addWidget(canvas);
    if (!document->rejected.empty()) {
        auto* box = new QWidget(splitter);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(
            new QLabel(QStringLiteral("Відповіді, яких програма креслення не прийняла (%1):")
                           .arg(document->rejected.size()),
                       box));
        auto* list = new QListWidget(box);
        list->setObjectName(QStringLiteral("rejected"));
        for (const cad::RejectedAnswer& r : document->rejected)
            list->addItem(QString::fromStdString(cad::DescribeRejected(r)));
        layout->addWidget(list);
        splitter->addWidget(box);
        splitter->setStretchFactor(0, 4);
        splitter->setStretchFactor(1, 1);
    }
    return splitter;
}

DrawingCanvas* CanvasOf(QWidget* page) {
    return page ? page->findChild<DrawingCanvas*>(QStringLiteral("canvas")) : nullptr;
}

// "DXF, SVG, PDF або SCR": one field of every format, the last joined by "або".
std::string EveryFormat(std::string_view cad::ExportFormatInfo::*field) {
    std::string list;
    const std::size_t count = std::size(cad::kExportFormats);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) list += i + 1 == count ? " або " : ", ";
        list += cad::kExportFormats[i].*field;
    }
    return list;
}

// The save dialog's line of a format: "Креслення DXF (*.dxf)".
QString FilterOf(const cad::ExportFormatInfo& format) {
    return QString::fromUtf8(format.caption) + QStringLiteral(" (*") +
           QString::fromUtf8(format.extension) + QStringLiteral(")");
}

}  // namespace

DrawingViewer::DrawingViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Креслення — Tarnelo"));
    resize(1100, 780);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* fit = new QPushButton(QStringLiteral("Вмістити"), this);
    fit->setToolTip(
        QStringLiteral("Показати весь аркуш (подвійне клацання на кресленні — те саме)"));
    auto* save = new QPushButton(QStringLiteral("Зберегти як…"), this);
    save->setToolTip(QString::fromStdString("Зберегти креслення у форматі " +
                                            EveryFormat(&cad::ExportFormatInfo::name)));
    bar->addWidget(fit);
    bar->addWidget(save);
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("Коліщатко — масштаб, перетягування — зсув"), this));
    layout->addLayout(bar);
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    layout->addWidget(tabs_);
    connect(fit, &QPushButton::clicked, this, [this] { FitCurrent(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveAs(); });
}

void DrawingViewer::Attach(cad::BuiltInDrawingApp& app) {
    app.onDocumentDrawn = [this](std::shared_ptr<const cad::Document> d) {
        ShowDocument(std::move(d));
    };
    app.onVisibilityChanged = [this](bool visible) {
        setVisible(visible);
        if (visible) raise();
    };
    app.onQuit = [this] { CloseAll(); };
}

void DrawingViewer::ShowDocument(std::shared_ptr<const cad::Document> document) {
    QString name = QString::fromStdString(document->name);
    int index = tabs_->addTab(MakeDocumentPage(std::move(document), tabs_), name);
    tabs_->setCurrentIndex(index);
    show();
    raise();
}

void DrawingViewer::CloseAll() {
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        delete page;
    }
    hide();
}

int DrawingViewer::DocumentCount() const {
    return tabs_->count();
}

void DrawingViewer::FitCurrent() {
    if (DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget())) canvas->Fit();
}

QString DrawingViewer::SaveFilter() {
    QStringList filters;
    for (const cad::ExportFormatInfo& format : cad::kExportFormats) filters << FilterOf(format);
    return filters.join(QStringLiteral(";;"));
}

void DrawingViewer::SaveCurrent(const std::string& path) const {
    DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget());
    if (!canvas) throw std::runtime_error("Немає відкритого креслення");
    const cad::ExportFormatInfo* format = cad::FormatOfPath(path);
    if (!format) {
        throw std::runtime_error("Невідомий формат файлу: " + path + " (потрібно " +
                                 EveryFormat(&cad::ExportFormatInfo::extension) + ")");
    }
    cad::ExportDocument(canvas->Document(), format->format, path);
}

void DrawingViewer::SaveAs() {
    if (!CanvasOf(tabs_->currentWidget())) return;
    const cad::ExportFormatInfo& first = cad::kExportFormats[0];
    QString selected;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Зберегти креслення"),
        QStringLiteral("drawing") + QString::fromUtf8(first.extension), SaveFilter(), &selected);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) {
        // A name without an extension takes the one of the kind picked in the dialog.
        const cad::ExportFormatInfo* picked = &first;
        for (const cad::ExportFormatInfo& format : cad::kExportFormats) {
            if (selected == FilterOf(format)) picked = &format;
        }
        path += QString::fromUtf8(picked->extension);
    }
    try {
        SaveCurrent(path.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("Tarnelo"), QString::fromUtf8(e.what()));
    }
}

}  // namespace tarnelo::app
