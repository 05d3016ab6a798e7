// The main window: five tabs, the menu, the link panel and the chain of commands.
#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/ChecksTable.h"
#include "app/DesignTab.h"
#include "app/DrawingTab.h"
#include "app/FormStyle.h"
#include "app/HomePage.h"
#include "app/LinkLabel.h"
#include "app/LoadTab.h"
#include "app/MaterialsTab.h"
#include "app/VerificationTab.h"
#include "calc/Controls.h"
#include "calc/FormDefaults.h"
#include "calc/Steps.h"
#include "calc/Wiring.h"
#include "drawing/DrawingCommands.h"
#include "report/Report.h"

namespace tarnelo::app {

namespace {

// Client area of the window at start, without the menu bar.
constexpr int kStartWidth = 734;
constexpr int kStartHeight = 497;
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

// Writes a list's text as the program does: an item of the list becomes the current one.
void SetComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) combo->setCurrentIndex(index);
    combo->setEditText(text);
}

}  // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.messages) throw std::invalid_argument("MainWindow needs a message sink");
    if (!services_.drawingApp)
        throw std::invalid_argument("MainWindow needs a drawing application");
    setWindowTitle(QStringLiteral("Розрахунок черв'ячної передачі"));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    // Five captions side by side at the start width, without scroll arrows.
    QFont tabFont = FormFont(13);
    tabFont.setBold(false);
    tabs_->tabBar()->setFont(tabFont);
    tabs_->addTab(Scrolled(new LoadTab), QStringLiteral("Параметри навантаження"));
    tabs_->addTab(Scrolled(new MaterialsTab), QStringLiteral("Матеріалиы"));
    tabs_->addTab(Scrolled(new DesignTab), QStringLiteral("Проектний розрахунок"));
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
    applyFormDefaults();
    connectFields();
    connectCommands();
    RunGuarded([this] { calc::ResetToDefaults(state_, *this); });

    resize(kStartWidth, kStartHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() {
    // No field handler may run while the children are taken down.
    for (const auto& entry : leaveHandlers_) entry.first->removeEventFilter(this);
    leaveHandlers_.clear();
}

void MainWindow::buildMenu() {
    auto action = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu ? menu->addAction(QString::fromUtf8(caption))
                          : menuBar()->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setParent(this);
        return a;
    };
    QMenu* calculation = menuBar()->addMenu(QStringLiteral("Розрахунок"));
    action(calculation, "N3", "&Спочатку");
    QMenu* drawing = menuBar()->addMenu(QStringLiteral("Накреслити"));
    action(drawing, "N8", "&Запам'ятати дані штампу");
    action(drawing, "N9", "&Накреслити в AutoCAD");
    action(drawing, "N10", "&Закрити AutoCAD");
    action(nullptr, "N4", "&Звіт");
    QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
    action(help, "N5", "&О програмі");
    action(nullptr, "N6", "&Вихід");
}

QWidget* MainWindow::buildLinkPanel() {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(kLinkPanelHeight);
    auto* link = new LinkLabel(
        QStringLiteral("Пример программы с сайта ") + QString::fromUtf8(kHomePageUrl), 24);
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
        } else {
            setText(control, text);
        }
    }
    for (std::string_view control : calc::kStartHidden) setVisible(control, false);
}

void MainWindow::connectFields() {
    for (const calc::FieldWiring& field : calc::kFieldWiring) {
        QWidget* w = widget(field.control);
        const calc::StepHandler handler = field.handler;
        auto run = [this, handler] { RunGuarded([this, handler] { handler(state_, *this); }); };
        switch (field.trigger) {
            case calc::Trigger::Left:
                leaveHandlers_.emplace(w, handler);
                w->installEventFilter(this);
                break;
            case calc::Trigger::Changed:
                connect(qobject_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, run);
                break;
            case calc::Trigger::UserPick:
                if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    connect(combo, &QComboBox::textActivated, this, run);
                    connect(combo->lineEdit(), &QLineEdit::textEdited, this, run);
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

void MainWindow::onCommand(std::string_view name, std::function<void()> handler) {
    auto run = [this, handler = std::move(handler)] { RunGuarded(handler); };
    QObject* target = find(name);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        connect(action, &QAction::triggered, this, run);
    }
}

void MainWindow::connectCommands() {
    for (const calc::ChainCommand& command : calc::kChainCommands) {
        onCommand(command.control, [this, run = command.run] { run(state_, *this); });
    }
    for (auto name : {"Button1", "N8"}) {
        onCommand(name, [this] { calc::Button1Click(state_, *this); });
    }
    onCommand("N3", [this] { calc::ResetToDefaults(state_, *this); });
    onCommand("N4", [this] { makeReport(); });
    onCommand("N5", [this] { emit aboutRequested(); });
    onCommand("N6", [this] { close(); });
    for (auto name : {"Button2", "N9"}) onCommand(name, [this] { drawWheel(); });
    for (auto name : {"Button3", "N10"}) onCommand(name, [this] { closeDrawingApp(); });
}

void MainWindow::makeReport() {
    const std::filesystem::path file =
        report::CreateReport(state_, services_.documentsFolder);
    const QString path = QString::fromStdString(file.string());
    if (!services_.openUrl || !services_.openUrl(QUrl::fromLocalFile(path))) {
        showMessage({"Звіт збережено у файлі " + file.string() +
                         ", але в системі немає програми, що відкриває такі файли.",
                     calc::MessageKind::Error});
    }
}

void MainWindow::drawWheel() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    drawing::Button2Click(state_, *this, *services_.drawingApp, services_.templatePath);
}

void MainWindow::closeDrawingApp() {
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
        services_.messages->show({e.what(), calc::MessageKind::Error});
    } catch (...) {
        services_.messages->show({"Невідома помилка.", calc::MessageKind::Error});
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !returningFocus_) {
        // Leaving a field is a move of the focus inside the window by the user: a message box,
        // a menu or another application taking the focus is not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool inside = reason != Qt::ActiveWindowFocusReason &&
                            reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
        if (auto it = leaveHandlers_.find(watched); inside && it != leaveHandlers_.end()) {
            const calc::StepHandler handler = it->second;
            RunGuarded([this, handler] { handler(state_, *this); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

QObject* MainWindow::find(std::string_view name) const {
    auto it = controls_.find(name);
    if (!calc::IsControl(name) || it == controls_.end()) {
        throw std::logic_error("Форма не має елемента " + std::string(name));
    }
    return it->second;
}

QWidget* MainWindow::widget(std::string_view name) const {
    auto* w = qobject_cast<QWidget*>(find(name));
    if (!w) throw std::logic_error("Елемент форми " + std::string(name) + " не є полем");
    return w;
}

std::string MainWindow::text(std::string_view control) const {
    QWidget* w = widget(control);
    QString t;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        t = edit->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        t = combo->currentText();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        t = memo->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        t = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        t = button->text();
    }
    return t.toStdString();
}

bool MainWindow::isChecked(std::string_view control) const {
    auto* button = qobject_cast<QAbstractButton*>(widget(control));
    return button && button->isChecked();
}

void MainWindow::setText(std::string_view control, std::string_view text) {
    QWidget* w = widget(control);
    const QString t = Qs(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(t);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        SetComboText(combo, t);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
    }
}

void MainWindow::setItems(std::string_view control, const std::vector<std::string>& items) {
    auto* combo = qobject_cast<QComboBox*>(widget(control));
    if (!combo) return;
    // Replacing the list leaves the text shown in the box as it was.
    const QString shown = combo->currentText();
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    SetComboText(combo, shown);
}

void MainWindow::setHint(std::string_view control, std::string_view hint) {
    widget(control)->setToolTip(Qs(hint));
}

void MainWindow::setVisible(std::string_view control, bool visible) {
    widget(control)->setVisible(visible);
}

void MainWindow::setEnabled(std::string_view command, bool enabled) {
    QObject* target = find(command);
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setEnabled(enabled);
    } else if (auto* w = qobject_cast<QWidget*>(target)) {
        w->setEnabled(enabled);
    }
}

void MainWindow::showMessage(const calc::Message& message) {
    services_.messages->show(message);
}

void MainWindow::focus(std::string_view control) {
    // Giving the focus back to a field is no leaving of the field that had it meanwhile.
    returningFocus_ = true;
    const auto done = qScopeGuard([this] { returningFocus_ = false; });
    widget(control)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showTab(int tab) {
    tabs_->setCurrentIndex(tab);
}

void MainWindow::showChecks(const std::vector<calc::DesignCheck>& checks) {
    checks_->ShowChecks(checks);
}

}  // namespace tarnelo::app
