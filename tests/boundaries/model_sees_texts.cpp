// The model stands alone: not even the plain texts are in its reach.
#include "texts/Texts.h"
