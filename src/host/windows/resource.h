#pragma once

// The program's icon, in the resources and for the window class.
#define IDI_APP_ICON 101
