/*
 * Defines the one logging category object that lcGeocoder's header declares.
 */
#include "places/GeocoderLog.h"

Q_LOGGING_CATEGORY(lcGeocoder, "tarnwick.geocoder")
