#pragma once

#include "model/Puzzles.h"
