// Keeps a library's per-language string tables in step: every shipped language has a readable
// table with the same keys as English, and each text has the same placeholders as its English one.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace StringTableCheck {

// What is out of step in the tables of `folder` (e.g. ":/TarnwickCore/i18n"), one line per
// problem; empty when they agree.
QStringList mismatches(const QString& folder);

} // namespace StringTableCheck
