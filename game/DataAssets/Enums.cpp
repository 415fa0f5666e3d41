#include "game/DataAssets/Enums.h"
