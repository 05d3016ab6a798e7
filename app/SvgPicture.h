// A picture drawn from an SVG resource, scaled to the widget and kept in proportion.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace tarnelo::app {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& resource, QSize size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QSize size_;
};

}  // namespace tarnelo::app
