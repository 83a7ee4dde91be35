// The solver links the model alone: the window's headers are out of its reach.
#include "app/GameFiles.h"
