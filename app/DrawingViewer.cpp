// The viewer window of the built-in drawing application.
#include "app/DrawingViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/FileNames.h"
#include "cad/ExportFormat.h"
#include "cad/QtPainterRenderer.h"
#include "calc/AtomicFile.h"
#include "calc/SafeText.h"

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

public:
    // Zooms keeping the sheet point under `at` (widget pixels) where it is.
    void ZoomAt(double factor, QPointF at) {
        double mmX = originX_ + at.x() / scale_, mmY = originTop_ - at.y() / scale_;
        scale_ = std::clamp(scale_ * factor, 0.02, 400.0);
        originX_ = mmX - at.x() / scale_;
        originTop_ = mmY + at.y() / scale_;
        fitted_ = false;
        update();
    }

protected:
    void wheelEvent(QWheelEvent* e) override {
        double steps = e->angleDelta().y() / 120.0;
        if (steps == 0) return;
        ZoomAt(std::pow(1.25, steps), e->position());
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

// The page's own record of its drawing: saved since drawn, where, and its designation.
constexpr const char* kSaved = "tarneloSaved";
constexpr const char* kPath = "tarneloPath";
constexpr const char* kDesignation = "tarneloDesignation";

QString PaperName(const QPrinter& printer) {
    return printer.pageLayout().pageSize().name();
}

}  // namespace

DrawingViewer::DrawingViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Креслення — Tarnelo"));
    resize(1100, 780);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto button = [this, bar](const char* caption, const char* tip, auto action) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QString::fromUtf8(tip));
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    button("Вмістити", "Показати весь аркуш (0 або подвійне клацання на кресленні)",
           [this] { FitCurrent(); });
    button("Зберегти", "Зберегти креслення (Ctrl+S)", [this] { Save(); });
    QPushButton* saveAs = button("Зберегти як…", "", [this] { SaveAs(); });
    saveAs->setToolTip(QString::fromStdString("Зберегти креслення у форматі " +
                                              EveryFormat(&cad::ExportFormatInfo::name) +
                                              " (Ctrl+Shift+S)"));
    button("Друкувати…", "Надрукувати аркуш (Ctrl+P)", [this] { Print(); });
    bar->addStretch();
    auto* help = new QLabel(
        QStringLiteral("Коліщатко, + і − — масштаб, 0 — весь аркуш, перетягування — зсув"), this);
    help->setWordWrap(true);
    bar->addWidget(help, 1);
    layout->addLayout(bar);
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    layout->addWidget(tabs_, 1);

    auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Save, [this] { Save(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); });
    shortcut(QKeySequence::Print, [this] { Print(); });
    for (const QKeySequence& in : {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal),
                                   QKeySequence(QKeySequence::ZoomIn)}) {
        shortcut(in, [this] { ZoomCurrent(1.25); });
    }
    for (const QKeySequence& out :
         {QKeySequence(Qt::Key_Minus), QKeySequence(QKeySequence::ZoomOut)}) {
        shortcut(out, [this] { ZoomCurrent(1 / 1.25); });
    }
    shortcut(QKeySequence(Qt::Key_0), [this] { FitCurrent(); });

    lastFolder_ = QSettings().value(QStringLiteral("drawing/folder")).toString();
    askToSave = [this](const QString& drawing) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tarnelo"),
                        QStringLiteral("Зберегти креслення?"), QMessageBox::NoButton, this);
        box.setInformativeText(QStringLiteral("«%1» ще не збережено.").arg(drawing));
        box.addButton(QStringLiteral("Зберегти"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QStringLiteral("Не зберігати"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Скасувати"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == cancel || !box.clickedButton()) return SaveAnswer::Cancel;
        return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Save;
    };
    askSavePath = [this](const QString& folder, const QString& name) {
        const cad::ExportFormatInfo& first = cad::kExportFormats[0];
        QString selected;
        QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Зберегти креслення"),
                                         QDir(folder).filePath(name), SaveFilter(), &selected);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            // A name without an extension takes the one of the kind picked in the dialog.
            const cad::ExportFormatInfo* picked = &first;
            for (const cad::ExportFormatInfo& format : cad::kExportFormats) {
                if (selected == FilterOf(format)) picked = &format;
            }
            path += QString::fromUtf8(picked->extension);
        }
        return path;
    };
    showError = [this](const QString& message) {
        // A path or a refused text may hold control characters: shown escaped.
        QMessageBox::warning(this, QStringLiteral("Tarnelo"),
                             QString::fromStdString(ShownText(message.toStdString(), true)));
    };
}

void DrawingViewer::Attach(cad::BuiltInDrawingApp& app) {
    app.onDocumentDrawn = [this](std::shared_ptr<const cad::Document> d) {
        ShowDocument(std::move(d));
    };
    app.onVisibilityChanged = [this](bool visible) {
        if (visible) PlaceOnScreen();
        setVisible(visible);
        if (visible) raise();
    };
    app.onQuit = [this] { CloseAll(); };
}

void DrawingViewer::PlaceOnScreen() {
    if (placed_) return;
    placed_ = true;
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame is not known before the first showing: the usual title bar
    // and borders.
    const QMargins frame(8, 36, 8, 8);
    const QSize most = area.size().shrunkBy(frame);
    resize(QSize(1100, 780).boundedTo(most).expandedTo(minimumSizeHint().boundedTo(most)));
    const QSize whole = size().grownBy(frame);
    move(area.x() + (area.width() - whole.width()) / 2 + frame.left(),
         area.y() + (area.height() - whole.height()) / 2 + frame.top());
}

void DrawingViewer::ShowDocument(std::shared_ptr<const cad::Document> document) {
    QString name = QString::fromStdString(document->name);
    QWidget* page = MakeDocumentPage(std::move(document), tabs_);
    if (auto* splitter = qobject_cast<QSplitter*>(page); splitter && splitter->count() > 1) {
        if (!splitterState.isEmpty()) splitter->restoreState(splitterState);
        connect(splitter, &QSplitter::splitterMoved, this,
                [this, splitter] { splitterState = splitter->saveState(); });
    }
    page->setProperty(kSaved, false);
    page->setProperty(kDesignation, designation ? FileNameOf(designation()) : QString());
    int index = tabs_->addTab(page, name);
    tabs_->setCurrentIndex(index);
    PlaceOnScreen();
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

bool DrawingViewer::IsSaved(int tab) const {
    QWidget* page = tabs_->widget(tab);
    return page && page->property(kSaved).toBool();
}

bool DrawingViewer::ConfirmClose() {
    for (int i = 0; i < tabs_->count(); ++i) {
        if (IsSaved(i)) continue;
        tabs_->setCurrentIndex(i);
        if (isVisible()) raise();
        switch (askToSave(tabs_->tabText(i))) {
            case SaveAnswer::Cancel:
                return false;
            case SaveAnswer::Discard:
                break;
            case SaveAnswer::Save:
                if (!Save()) return false;
                break;
        }
    }
    return true;
}

void DrawingViewer::closeEvent(QCloseEvent* event) {
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }
    CloseAll();
    event->accept();
}

void DrawingViewer::FitCurrent() {
    if (DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget())) canvas->Fit();
}

void DrawingViewer::ZoomCurrent(double factor) {
    if (DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget())) {
        canvas->ZoomAt(factor, QPointF(canvas->width() / 2.0, canvas->height() / 2.0));
    }
}

double DrawingViewer::CurrentScale() const {
    const DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget());
    return canvas ? canvas->Scale() : 0;
}

QString DrawingViewer::SaveFilter() {
    QStringList filters;
    for (const cad::ExportFormatInfo& format : cad::kExportFormats) filters << FilterOf(format);
    return filters.join(QStringLiteral(";;"));
}

void DrawingViewer::SaveCurrent(const std::string& path) {
    DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget());
    if (!canvas) throw std::runtime_error("Немає відкритого креслення");
    const cad::ExportFormatInfo* format = cad::FormatOfPath(path);
    if (!format) {
        throw std::runtime_error("Невідомий формат файлу: " + path + " (потрібно " +
                                 EveryFormat(&cad::ExportFormatInfo::extension) + ")");
    }
    cad::ExportDocument(canvas->Document(), format->format, path, creationDate.When());
    tabs_->currentWidget()->setProperty(kSaved, true);
    tabs_->currentWidget()->setProperty(kPath, QString::fromStdString(path));
}

bool DrawingViewer::SaveTo(const QString& path) {
    try {
        SaveCurrent(path.toStdString());
    } catch (const FileWriteError& e) {
        // The reason alone: the file named is the one the user chose.
        showError(QStringLiteral("Креслення не збережено у файл «%1»: %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromStdString(e.reason())));
        return false;
    } catch (const std::exception& e) {
        showError(QStringLiteral("Креслення не збережено у файл «%1»: %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromUtf8(e.what())));
        return false;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    QSettings().setValue(QStringLiteral("drawing/folder"), lastFolder_);
    return true;
}

bool DrawingViewer::Save() {
    QWidget* page = tabs_->currentWidget();
    if (!page) return false;
    const QString path = page->property(kPath).toString();
    return path.isEmpty() ? SaveAs() : SaveTo(path);
}

bool DrawingViewer::SaveAs() {
    QWidget* page = tabs_->currentWidget();
    if (!CanvasOf(page)) return false;
    QString name = page->property(kDesignation).toString();
    if (name.isEmpty()) name = FileNameOf(tabs_->tabText(tabs_->currentIndex()));
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    }
    const QString path =
        askSavePath(folder, name + QString::fromUtf8(cad::kExportFormats[0].extension));
    if (path.isEmpty()) return false;
    return SaveTo(path);
}

QString DrawingViewer::PrintCurrent(QPrinter& printer) const {
    const DrawingCanvas* canvas = CanvasOf(tabs_->currentWidget());
    if (!canvas) return {};
    const cad::Drawing& d = canvas->Document().drawing;
    const cad::Page page = cad::PageOf(d);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return {};
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const double perMm = printer.resolution() / 25.4;
    // The sheet's own size when the paper holds it (half a millimetre of slack), else fitted
    // with a band below it for the statement.
    const double band = 6 * perMm;
    double ratio = 1;
    const double sheetW = page.width * perMm, sheetH = page.height * perMm;
    if (sheetW > paper.width() + 0.5 * perMm || sheetH > paper.height() + 0.5 * perMm) {
        ratio = std::min(paper.width() / sheetW, (paper.height() - band) / sheetH);
    }
    const int percent = static_cast<int>(std::floor(ratio * 100));
    const QString statement =
        ratio == 1 ? QStringLiteral("Аркуш %1×%2 мм надруковано в натуральну величину (1:1)")
                         .arg(page.width)
                         .arg(page.height)
                   : QStringLiteral("Аркуш %1×%2 мм зменшено до %3 % під папір %4")
                         .arg(page.width)
                         .arg(page.height)
                         .arg(percent)
                         .arg(PaperName(printer));
    const double scale = perMm * ratio;
    const double left = (paper.width() - sheetW * ratio) / 2;
    const double top = ratio == 1 ? (paper.height() - sheetH) / 2 : 0;
    painter.save();
    painter.translate(left - page.x0 * scale, top + (page.y0 + page.height) * scale);
    painter.scale(scale, -scale);
    cad::QtPainterRenderer renderer(painter);
    cad::RenderDrawing(d, renderer, cad::RenderOptions{true});
    painter.restore();
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(2.5 * perMm));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF line = ratio == 1 ? QRectF(left + 22 * perMm, top, sheetW, 5 * perMm)
                                   : QRectF(left, top + sheetH * ratio, sheetW * ratio, band);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, statement);
    painter.end();
    return statement;
}

bool DrawingViewer::Print() {
    if (!CanvasOf(tabs_->currentWidget())) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A2));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tabs_->tabText(tabs_->currentIndex()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Друк креслення"));
    if (dialog.exec() != QDialog::Accepted) return true;
    if (PrintCurrent(printer).isEmpty()) {
        showError(QStringLiteral("Не вдалося надрукувати креслення на принтері «%1».")
                      .arg(printer.printerName()));
    }
    return true;
}

}  // namespace tarnelo::app
