// Planted layering violations for the check's own test (never compiled).
#include "calc/DesignState.h"
#include "cad/Drawing.h"
#  include "report/Report.h"
