// Planted layering violations for the check's own test (never compiled).
#include <QPainter>
#include <QtCore/QString>
#include "drawing/DrawingApp.h"
#include <QWidget>
#include <QtWidgets/QLabel>
#include "app/DrawingViewer.h"
