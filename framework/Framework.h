#pragma once
// Everything the program is written against.
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/FolderItem.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Picture.h"
#include "framework/PropertyList.h"
#include "framework/Services.h"
#include "framework/StyledText.h"
#include "framework/Types.h"
#include "framework/Window.h"
