#include "about/Acknowledgements.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace Acknowledgements {

// The figures were measured against the IAU 2006 expression for mean sidereal time and the IAU
// 2006/2000A theory for apparent sidereal time (ERFA's gmst06 and gst06a), sampled every 0.37
// days: 19 ms at most for mean time over 1900-2100; for apparent time 21 ms at most over
// 2000-2030 (8 ms root mean square) and 37 ms over 1900-2100. Measure again if the engine changes.
QString markdown()
{
    return QStringList{
        //: Markdown; keep the links, the bold heading and the citation as they are
        QCoreApplication::translate(
            "Acknowledgements",
            "**Sidereal time.** Greenwich mean sidereal time uses the IAU 1982 expression of "
            "[Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359]"
            "(https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), in the form given by Jean Meeus "
            "in [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2nd edition, 1998, "
            "chapter 12). Local sidereal time adds the longitude, counted positive to the east. Between 1900 and "
            "2100 mean sidereal time stays within 20 milliseconds of the modern IAU 2006 expression."),
        //: Markdown; keep the links and the bold heading as they are
        QCoreApplication::translate(
            "Acknowledgements",
            "**Apparent sidereal time.** The equation of the equinoxes comes from the four largest terms of the "
            "IAU 1980 nutation series and a linear mean obliquity, as given in the same book (chapter 22). "
            "Apparent sidereal time agrees to about 10 milliseconds with the full IAU 2006/2000A theory behind "
            "the sidereal times that the [U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime) "
            "publishes: within 21 milliseconds from 2000 to 2030, and within 40 milliseconds between 1900 and "
            "2100."),
        //: Markdown; keep the links, the host names and the bold heading as they are
        QCoreApplication::translate(
            "Acknowledgements",
            "**Time check.** The clock is compared with the time services of [Apple](https://www.apple.com/) "
            "(time.apple.com), the [National Institute of Standards and Technology]"
            "(https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) "
            "(time.nist.gov) and [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), using "
            "the Simple Network Time Protocol of [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330)."),
    }
        .join(QStringLiteral("\n\n"));
}

} // namespace Acknowledgements
