// A label that works as a web link: red, bold, underlined, hand cursor, clicked on a press.
#pragma once

#include <QLabel>

namespace tarnelo::app {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, int pixelSize, QWidget* parent = nullptr);

    // Makes the font smaller, when needed, until the caption fits into `width` pixels: a long
    // address in a wide font must not be cut off.
    void fitToWidth(int width);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tarnelo::app
