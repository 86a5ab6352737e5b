// Placeholder body of "Save Graph" until the graph export lands.
#include "app/EmitraWindow.h"

bool EmitraWindow::_FileSaveGraph_Action() { return true; }
