// Whether the device position may be read, as the clock model is told.
#pragma once

enum class LocationAccess { allowed, denied };
