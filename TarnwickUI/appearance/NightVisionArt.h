// Pictures in colour (the family's logo, the application's icon) as night vision shows them:
// each pixel's brightness in deep red, so no colour of the picture glares on the red-on-black look.
#pragma once

#include <QtGui/QIcon>
#include <QtGui/QImage>

namespace NightVisionArt {

// `picture` with every pixel's luminance as red, keeping its transparency.
QImage reddened(const QImage& picture);

// An icon drawn as `picture`, reddened while the application's palette is night vision.
QIcon icon(const QIcon& picture);

} // namespace NightVisionArt
