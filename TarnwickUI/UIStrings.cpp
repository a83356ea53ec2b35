#include "UIStrings.h"
