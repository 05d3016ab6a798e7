// The main window: five tabs, the menu, the link panel and the chain of commands.
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/ChecksTable.h"
#include "app/DesignDocument.h"
#include "app/FieldGuard.h"
#include "app/DesignTab.h"
#include "app/DrawingTab.h"
#include "app/FormStyle.h"
#include "app/HomePage.h"
#include "app/LayoutMnemonics.h"
#include "app/LinkLabel.h"
#include "app/LoadTab.h"
#include "app/MaterialsTab.h"
#include "app/VariantsWindow.h"
#include "app/VerificationTab.h"
#include "calc/Controls.h"
#include "calc/FormDefaults.h"
#include "calc/ResultLabels.h"
#include "calc/StaleResults.h"
#include "calc/Steps.h"
#include "calc/Wiring.h"
#include "calc/WormShaft.h"
#include "drawing/DrawingCommands.h"
#include "drawing/WormDrawing.h"
#include "note/NoteWriter.h"
#include "report/CalculationNote.h"
#include "report/Report.h"

namespace tarnelo::app {

namespace {

// Client area of the window at start, without the menu bar.
constexpr int kStartWidth = 734;
constexpr int kStartHeight = 617;  // tab 4 keeps room for the heat balance's remedies
constexpr int kLinkPanelHeight = 41;

// A tab page that scrolls rather than clipping when the window is made small.
QWidget* Scrolled(QWidget* page) {
    page->layout()->setContentsMargins(6, 4, 6, 4);
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}


}  // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.messages) throw std::invalid_argument("MainWindow needs a message sink");
    if (!services_.drawingApp)
        throw std::invalid_argument("MainWindow needs a drawing application");
    guard_ = new FieldGuard(
        *this, *this, state_, [this](const auto& handler) { RunGuarded(handler); },
        [this] { showNextStep(); });
    document_ = new DesignDocument(*this);
    setWindowTitle(Qs(calc::text::kProgramTitle));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    // Five captions side by side at the start width, without scroll arrows.
    QFont tabFont = FormFont(13);
    tabFont.setBold(false);
    tabs_->tabBar()->setFont(tabFont);
    tabs_->addTab(Scrolled(new LoadTab), QStringLiteral("Параметри навантаження"));
    tabs_->addTab(Scrolled(new MaterialsTab), QStringLiteral("Матеріали"));
    tabs_->addTab(Scrolled(new DesignTab), QStringLiteral("Проєктний розрахунок"));
    tabs_->addTab(Scrolled(new VerificationTab), QStringLiteral("Перевірочний розрахунок"));
    tabs_->addTab(Scrolled(new DrawingTab), QStringLiteral("Креслення"));

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabs_, 1);
    column->addWidget(buildLinkPanel());
    setCentralWidget(central);
    buildMenu();

    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) controls_.emplace(w->objectName().toStdString(), w);
    }
    for (QAction* a : findChildren<QAction*>()) {
        if (!a->objectName().isEmpty()) controls_.emplace(a->objectName().toStdString(), a);
    }
    for (QComboBox* combo : findChildren<QComboBox*>()) combo->setCursor(Qt::PointingHandCursor);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setCursor(Qt::PointingHandCursor);
    }

    checks_ = findChild<ChecksTable*>();
    variantsButton_ = findChild<QPushButton*>(QStringLiteral("VariantsButton"));
    connect(qobject_cast<QPushButton*>(variantsButton_), &QPushButton::clicked, this, [this] { openVariants(); });
    connect(variantsAction_, &QAction::triggered, this, [this] { openVariants(); });
    applyFormDefaults();
    connectFields();
    connectCommands();
    // The shaft entries show the sizes an empty entry takes: on tab 5 and after each entry.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 4) showShaftDefaults();
    });
    // A shaft entry is read whole as it is left: a text that is no size is refused.
    for (std::size_t i = 0; i < calc::kShaftEntries.size(); ++i) {
        const calc::ShaftEntry& entry = calc::kShaftEntries[i];
        guard_->addField(widget(entry.control), [this, &entry, i](calc::DesignState&, calc::UiPort& ui) {
            calc::ShaftEntryExit(ui, entry, shaftKept_[i]);
        });
        if (auto* edit = qobject_cast<QLineEdit*>(widget(entry.control)))
            connect(edit, &QLineEdit::editingFinished, this, [this] { showShaftDefaults(); });
    }
    RunGuarded([this] { calc::ResetToDefaults(state_, *this); });
    showUnits();
    showNextStep();
    setAcceptDrops(true);
    document_->watchChanges();
    focusFirstInput();
    // Presses and shortcuts are seen before they move the focus: leaving a field is checked
    // first, and a box shown for it ends the action there. The fields' focus changes come
    // through here too, and files dragged over any part of the window.
    qApp->installEventFilter(guard_);
    qApp->installEventFilter(document_);

    new LayoutMnemonics(this);

    resize(kStartWidth, kStartHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // No larger than the screen leaves room for the frame (at 150 % on 1280 x 800 the start
        // size put the menu above the screen and the buttons below it); the tabs scroll.
        const QRect room = screen->availableGeometry();
        resize(size().boundedTo(room.size() - QSize(16, 48)));
        const QPoint centred = room.center() - rect().center();
        move(std::max(centred.x(), room.left()), std::max(centred.y(), room.top()));
    }
}

MainWindow::~MainWindow() {
    // No field handler may run while the children are taken down.
    qApp->removeEventFilter(guard_);
    qApp->removeEventFilter(document_);
    guard_->clear();
}

void MainWindow::buildMenu() {
    auto action = [this](QMenu* menu, const char* name, const char* caption, QKeySequence keys = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setParent(this);
        return a;
    };
    // Every item lives in a menu: "Файл" (the design, its documents, printing, quitting),
    // "Розрахунок", "Креслення", "Довідка".
    QMenu* file = document_->buildMenu();
    file->addSeparator();
    QAction* report = action(file, "N4", "Зві&т");
    // The note is made of the same finished calculation as the report: on and off with it.
    QAction* note = action(file, "N11", "Пояснювальна запи&ска");
    note->setEnabled(report->isEnabled());
    connect(report, &QAction::enabledChanged, note, &QAction::setEnabled);
    QAction* print = action(file, "FilePrintDrawing", "&Друкувати креслення…");
    connect(print, &QAction::triggered, this, [this] { printDrawing(); });
    file->addSeparator();
    action(file, "N6", "Ви&хід", QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* calculation = menuBar()->addMenu(QStringLiteral("Ро&зрахунок"));
    // Every step that can run, in order: after a change of the inputs, one command.
    recalculateAction_ = action(calculation, "RecalculateAll", "&Перерахувати все");
    recalculateAction_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(Qt::Key_F9)});
    action(calculation, "N3", "&Спочатку");
    variantsAction_ = action(calculation, "VariantsAction", "&Варіанти…");
    variantsAction_->setEnabled(false);
    QMenu* drawing = menuBar()->addMenu(QStringLiteral("&Креслення"));
    action(drawing, "N8", "&Запам'ятати дані основного напису");
    action(drawing, "N9", "&Накреслити");
    action(drawing, "N10", "За&крити креслення");
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Довідка"));
    QAction* manual = action(help, "HelpManual", "&Посібник", QKeySequence::HelpContents);
    // F1 itself is the manual's own key, which opens it at the focused field.
    manual->setShortcutContext(Qt::WidgetShortcut);
    connect(manual, &QAction::triggered, this, [this] { emit manualRequested(); });
    action(help, "N5", "Про прогр&аму");
}

void MainWindow::printDrawing() {
    if (services_.printDrawing && services_.printDrawing()) return;
    showMessage({"Креслення ще немає: натисніть «Накреслити» на вкладці «Креслення», потім "
                 "друкуйте його звідси або з вікна креслення.",
                 calc::MessageKind::Message});
}

void MainWindow::SaveWindowState(QSettings& settings) const {
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/tab"), tabs_->currentIndex());
}

void MainWindow::RestoreWindowState(const QSettings& settings) {
    const QByteArray geometry = settings.value(QStringLiteral("window/geometry")).toByteArray();
    if (!geometry.isEmpty()) restoreGeometry(geometry);  // Qt keeps it on a screen that exists
    const int tab = settings.value(QStringLiteral("window/tab"), 0).toInt();
    if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

QWidget* MainWindow::buildLinkPanel() {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(kLinkPanelHeight);
    auto* link = new LinkLabel(
        QStringLiteral("Сторінка програми: ") + QString::fromUtf8(kHomePageUrl), 24);
    link->setObjectName(QStringLiteral("Label28"));
    link->fitToWidth(kStartWidth - 24);
    connect(link, &LinkLabel::clicked, this,
            [this] { OpenWebPage(QString::fromUtf8(kHomePageUrl)); });
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 8, 0);
    row->addWidget(link, 0, Qt::AlignVCenter);
    row->addStretch();
    return panel;
}

void MainWindow::applyFormDefaults() {
    for (const auto& entry : calc::kFormStartItems) {
        std::vector<std::string> items;
        for (int i = 0; i < entry.count; ++i) {
            items.emplace_back(entry.items[static_cast<size_t>(i)]);
        }
        setItems(entry.control, items);
    }
    for (const auto& [control, text] : calc::kFormStartTexts) {
        if (auto* radio = qobject_cast<QRadioButton*>(widget(control))) {
            radio->setChecked(text == "1");
        } else if (auto* box = qobject_cast<QCheckBox*>(widget(control))) {
            box->setChecked(text == "1");
        } else {
            setText(control, text);
        }
    }
    // What a step shows later keeps its room meanwhile: nothing moves when it appears.
    for (std::string_view control : calc::kStartHidden) {
        QWidget* w = widget(control);
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        setVisible(control, false);
    }
    for (const calc::VerdictLabel& verdict : calc::kVerdictLabels) {
        auto* label = qobject_cast<QLabel*>(widget(verdict.control));
        if (!label) continue;
        const QString prefix = Qs(verdict.prefix);
        ReserveSentences(label, {prefix + Qs(verdict.holds), prefix + Qs(verdict.fails)});
    }
}

void MainWindow::connectFields() {
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        QWidget* w = widget(field.control);
        // A changed input clears what depended on it (calc::RunInput).
        const auto read = [&field](calc::DesignState& s, calc::UiPort& ui) { calc::RunInput(field, s, ui); };
        auto run = [this, read] {
            RunGuarded([this, read] { read(state_, *this); });
            showNextStep();
        };
        switch (field.trigger) {
            case calc::Trigger::Left:
                guard_->addField(w, read);
                break;
            case calc::Trigger::UserPick:
                if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    connect(combo, &QComboBox::textActivated, this, run);
                    QLineEdit* edit = combo->lineEdit();
                    if (std::string_view(field.control) == "ComboBox9") {
                        // A typed module is checked against the standard series once it is
                        // complete (Enter or leaving the box), not at each keystroke.
                        connect(edit, &QLineEdit::editingFinished, this, [edit, run] {
                            if (!edit->isModified()) return;
                            edit->setModified(false);
                            run();
                        });
                    } else {
                        connect(edit, &QLineEdit::textEdited, this, run);
                    }
                } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                    // Ticked or cleared by the user: the box holds no text to read later.
                    connect(box, &QCheckBox::clicked, this, run);
                } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                    // The program never selects a radio button after the start: any selection
                    // is the user's, by mouse or keyboard.
                    connect(radio, &QRadioButton::toggled, this, [run](bool on) {
                        if (on) run();
                    });
                }
                break;
        }
    }
}

void MainWindow::runCommand(const std::function<void()>& handler) {
    // A field still being typed in is read first: a command from the menu takes no focus from it.
    if (guard_->settleFocusedField()) return;
    // What a command has to say comes in one box, in the order said, when it has finished.
    std::vector<calc::Message> said;
    collecting_ = &said;
    RunGuarded(handler);
    collecting_ = nullptr;
    showNextStep();
    showInOneBox(said);
}

void MainWindow::showInOneBox(const std::vector<calc::Message>& said) {
    if (said.empty()) return;
    calc::Message box = said.front();
    for (std::size_t i = 1; i < said.size(); ++i) {
        box.text += "\n\n" + said[i].text;
        if (said[i].kind == calc::MessageKind::Error) box.kind = calc::MessageKind::Error;
        box.beep = box.beep || said[i].beep;
    }
    services_.messages->show(box);
}

void MainWindow::onCommand(std::string_view name, std::function<void()> handler) {
    auto run = [this, handler = std::move(handler)] { runCommand(handler); };
    QObject* target = find(name);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        connect(action, &QAction::triggered, this, run);
    }
}

void MainWindow::connectCommands() {
    for (const calc::ChainCommand& command : calc::kChainCommands) {
        onCommand(command.control, [this, &command] { calc::RunChainStep(command, state_, *this); });
    }
    for (auto name : {"Button1", "N8"}) {
        onCommand(name, [this] { calc::Button1Click(state_, *this); });
    }
    onCommand("N3", [this] {
        if (confirm(QStringLiteral("Почати спочатку? Усі введені значення повернуться до початкових, "
                                   "а результати розрахунку буде стерто."))) {
            resetToDefaults();
        }
    });
    connect(recalculateAction_, &QAction::triggered, this, [this] { runCommand([this] { recalculateAll(); }); });
    onCommand("N4", [this] { makeReport(); });
    onCommand("N11", [this] { makeNote(); });
    onCommand("N5", [this] { emit aboutRequested(); });
    onCommand("N6", [this] { close(); });
    for (auto name : {"Button2", "N9"}) onCommand(name, [this] { drawWheel(); });
    onCommand("Button7", [this] { drawWorm(); });
    for (auto name : {"Button3", "N10"}) onCommand(name, [this] { closeDrawingApp(); });
}

void MainWindow::openVariants() {
    if (!variants_) {
        variants_ = new VariantsWindow(
            [this](calc::VariantOptions options) { return calc::VariantSearch(state_, *this, options); }, this);
        connect(variants_, &VariantsWindow::taken, this, [this](const calc::Variant& v) { takeVariant(v); });
        // The table holds gears for the load as it was: a change of tab 1 makes it out of date
        // (a candidate taken writes its own threads, teeth and q there, which is no change of load).
        for (const calc::FieldWiring& field : calc::kFieldWiring) {
            if (field.feeds != calc::ChainStep::Load) continue;
            auto stale = [this] {
                if (!takingVariant_ && variants_) variants_->markStale();
            };
            QWidget* w = widget(field.control);
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                connect(edit, &QLineEdit::textChanged, variants_, stale);
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                connect(combo, &QComboBox::currentTextChanged, variants_, stale);
            }
        }
    }
    variants_->show();
    variants_->raise();
    variants_->activateWindow();
    variants_->search();  // on the load as the tabs hold it now
}

void MainWindow::takeVariant(const calc::Variant& variant) {
    if (!variant.valid()) {
        std::string failed;
        for (int reason = 0; reason < 32; ++reason) {
            if (!variant.fails(reason)) continue;
            failed += (failed.empty() ? "" : "; ") + calc::FailureName(reason);
        }
        if (variant.error) failed += (failed.empty() ? "" : "; ") + std::string("розрахунок зупинився");
        if (!confirm(QStringLiteral("Цей варіант не проходить перевірки: %1. Прийняти його? Значення "
                                    "на вкладках буде замінено значеннями варіанта, а розрахунок "
                                    "виконано заново.")
                         .arg(Qs(failed)))) {
            return;
        }
    }
    takingVariant_ = true;
    const auto taken = qScopeGuard([this] { takingVariant_ = false; });
    runCommand([&] {
        // Nothing of the design before may stay behind if a step of the variant stops.
        calc::ClearResultsFrom(calc::ChainStep::Load, state_, *this);
        const auto select = [this](std::string_view radio) {
            if (auto* button = qobject_cast<QRadioButton*>(widget(radio))) button->setChecked(true);
        };
        if (calc::TakeVariant(state_, *this, variant, select).ok && tabs_->currentIndex() != 0) {
            tabs_->setCurrentIndex(2);  // the geometry of the gear taken
        }
    });
    raise();  // the tabs with the gear taken, in front of the table
    activateWindow();
}

void MainWindow::resetToDefaults() {
    guard_->forgetWarnings();
    document_->forgetModulePick();
    calc::ResetToDefaults(state_, *this);
    shaftKept_ = {};  // the entries are empty again
    showNextStep();
    focusFirstInput();
}

void MainWindow::focusFirstInput() {
    focus("Edit1");
}

void MainWindow::drawWorm() {
    if (!consistentRun()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    drawing::Button7Click(state_, *this, *services_.drawingApp, services_.templates.worm);
}

void MainWindow::showShaftDefaults() {
    std::optional<calc::WormShaft> shaft;
    if (state_.Sized && state_.SupportSpan > 0) {
        try {
            shaft = calc::ComputeWormShaft(state_, calc::ReadShaftInputs(*this));
        } catch (const std::exception&) {
            // Sizes that build no shaft: the drawing command says why.
        }
    }
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget(entry.control)))
            edit->setPlaceholderText(
                shaft ? QString::fromStdString(calc::NumberText((*shaft).*entry.field)) : QString());
    }
}

void MainWindow::closeDrawingApp() {
    if (services_.confirmDrawingsClosed && !services_.confirmDrawingsClosed()) return;
    drawing::Button3Click(*this, *services_.drawingApp);
}

void MainWindow::OpenWebPage(const QString& address) {
    RunGuarded([&] {
        if (services_.openUrl && services_.openUrl(QUrl(address))) return;
        showMessage({"Не вдалося відкрити сторінку " + address.toStdString() +
                         ": у системі не знайдено програми для перегляду веб-сторінок або "
                         "вона не запустилася.",
                     calc::MessageKind::Error});
    });
}

void MainWindow::RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showMessage({e.what(), calc::MessageKind::Error});
    } catch (...) {
        showMessage({"Невідома помилка.", calc::MessageKind::Error});
    }
}

void MainWindow::startForm() {
    // A new or opened design owes nothing to the one before: no result of it stays behind.
    state_ = calc::DesignState{};
    applyFormDefaults();
    resetToDefaults();
}

bool MainWindow::OpenDesign(const QString& path) { return document_->open(path); }
bool MainWindow::SaveDesign(const QString& path) { return document_->save(path); }
calc::DesignFile MainWindow::CurrentDesign() const { return document_->current(); }
QString MainWindow::designPath() const { return document_->path(); }
QStringList MainWindow::recentFiles() const { return document_->recentFiles(); }
bool MainWindow::ConfirmDesignClosed() { return document_->confirmClosed(); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    document_->handleFileDrop(this, event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    document_->handleFileDrop(this, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ConfirmDesignClosed()) {
        event->ignore();
        return;
    }
    if (services_.confirmDrawingsClosed && !services_.confirmDrawingsClosed()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace tarnelo::app
