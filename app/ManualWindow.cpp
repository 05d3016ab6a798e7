// The manual window and where F1 opens it.
#include "app/ManualWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tarnelo::app {

QString ManualPath(const QString& executableDirectory) {
    const QString beside = QDir(executableDirectory).filePath(QStringLiteral("manual/index.html"));
    const QString installed = QDir::cleanPath(
        QDir(executableDirectory).filePath(QStringLiteral("../share/tarnelo/manual/index.html")));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed)) return installed;
    return beside;
}

QString ManualAnchorFor(const QWidget* focus, const QTabWidget* tabs, const QStringList& anchors) {
    // A list's or a spin box's own editor has no name: the named control around it has.
    for (const QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && anchors.contains(w->objectName())) return w->objectName();
    }
    if (tabs) {
        const QString tab = QStringLiteral("tab%1").arg(tabs->currentIndex() + 1);
        if (anchors.contains(tab)) return tab;
    }
    return {};
}

ManualWindow::ManualWindow(const QString& indexPath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Посібник користувача — Tarnelo"));
    setObjectName(QStringLiteral("ManualWindow"));
    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("ManualBrowser"));
    browser_->setOpenExternalLinks(true);

    QFile page(indexPath);
    found_ = page.open(QIODevice::ReadOnly);
    if (found_) {
        const QString html = QString::fromUtf8(page.readAll());
        static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
        for (auto match = name.globalMatch(html); match.hasNext();) anchors_ << match.next().captured(1);
        browser_->setSearchPaths({QFileInfo(indexPath).absolutePath()});
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(indexPath).absoluteFilePath()));
    } else {
        browser_->setHtml(QStringLiteral("<p>Посібник не знайдено: %1. Перевстановіть програму або "
                                         "зберіть її знову (cmake --build).</p>")
                              .arg(indexPath.toHtmlEscaped()));
    }

    auto* back = new QPushButton(QStringLiteral("&Назад"));
    auto* home = new QPushButton(QStringLiteral("&Зміст"));
    auto* close = new QPushButton(QStringLiteral("&Закрити"));
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(home, &QPushButton::clicked, this, [this] { ShowAt(QStringLiteral("top")); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(browser_, 1);
    column->addLayout(buttons);

    // A page's width of text, never larger than the screen.
    QSize size(760, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

void ManualWindow::ShowAt(const QString& anchor) {
    show();
    raise();
    activateWindow();
    if (!found_) return;
    if (anchor.isEmpty() || !anchors_.contains(anchor)) {
        browser_->verticalScrollBar()->setValue(0);
        return;
    }
    browser_->scrollToAnchor(anchor);
}

ManualHelp::ManualHelp(QWidget* window, QString indexPath)
    : QObject(window), window_(window), indexPath_(std::move(indexPath)) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, window);
    connect(f1, &QShortcut::activated, this, &ManualHelp::openAtFocus);
}

void ManualHelp::open(const QString& anchor) {
    if (!manual_) manual_ = new ManualWindow(indexPath_, window_);
    manual_->ShowAt(anchor);
}

void ManualHelp::openAtFocus() {
    const QWidget* focus = QApplication::focusWidget();
    if (!manual_) manual_ = new ManualWindow(indexPath_, window_);
    open(ManualAnchorFor(focus, window_->findChild<QTabWidget*>(), manual_->anchors()));
}

}  // namespace tarnelo::app
