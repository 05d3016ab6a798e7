// Planted layering violations for the check's own test (never compiled).
#include "Planted.h"
#include "../drawing/WheelDrawing.h"
#include "app/MainWindow.h"
#include <QString>
#include <vector>
