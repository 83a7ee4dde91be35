// The solver's own headers and the model's, which it links.
#include "model/Game.h"
#include "solver/Solver.h"
