#include "strings/UIStrings.h"
