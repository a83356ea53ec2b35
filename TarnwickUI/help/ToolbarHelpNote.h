// A paragraph the toolbar help window shows after the buttons: a bold title and its text.
#pragma once

#include <QtCore/QString>

struct ToolbarHelpNote {
    QString title;
    QString detail;

    bool operator==(const ToolbarHelpNote&) const = default;
};
