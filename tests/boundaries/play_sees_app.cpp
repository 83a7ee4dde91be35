// The table is below the window: the window's headers are out of its reach.
#include "app/WindowDescription.h"
