// The table's own headers and those of what it links.
#include "controls/TeskGrille.h"
#include "looks/PuzzleLooks.h"
#include "model/Rules.h"
#include "platform/Colour.h"
#include "play/BoardView.h"
