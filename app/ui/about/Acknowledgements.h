// The clock's acknowledgements for the about panel: where its sidereal time and its clock check
// come from, as Markdown in the user's language.
#pragma once

#include <QtCore/QString>

namespace Acknowledgements {

// Three paragraphs, each opening with a bold heading: sidereal time, apparent sidereal time and
// the time check. Every figure in them was measured on the code as it is.
QString markdown();

} // namespace Acknowledgements
