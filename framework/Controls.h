#pragma once
// The eight control classes. Each wraps one Qt widget whose objectName is the control's name.
#include "framework/Canvas.h"
#include "framework/Control.h"
#include "framework/StandardControls.h"
