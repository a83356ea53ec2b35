/*
 * Turns each validation failure into its string-table key, then into the user's message in the
 * requested locale.
 */
#include "coordinates/CoordinateFormError.h"

#include "strings/LibraryStrings.h"

namespace {

QString messageKey(CoordinateFormError::Case error)
{
    // With no default branch, compilers can warn when a new case lacks a key. Reaching the end is
    // undefined behaviour, so every case must return.
    switch (error) {
    case CoordinateFormError::Case::missingName:
        return QStringLiteral("form.error.missingName");
    case CoordinateFormError::Case::badLatitude:
        return QStringLiteral("form.error.badLatitude");
    case CoordinateFormError::Case::badLongitude:
        return QStringLiteral("form.error.badLongitude");
    case CoordinateFormError::Case::badElevation:
        return QStringLiteral("form.error.badElevation");
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

QString CoordinateFormError::message(const std::optional<QLocale>& locale) const
{
    return CoreStrings::text(messageKey(m_value), locale);
}
