// One toolbar button as the toolbar help window explains it: its symbol, its title and what it
// does; with the ready-made items of the family's common buttons.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

struct ToolbarHelpItem {
    // Symbol, "|" and title unless given, so two items of one symbol with different titles differ.
    QString id;
    QString symbol;
    QString title;
    QString detail;

    ToolbarHelpItem(QString symbol, QString title, QString detail, std::optional<QString> id = std::nullopt);

    // The location arrow ("device-location") and pin ("place"): titled by the application,
    // with the library's explanation unless `detail` is given.
    static ToolbarHelpItem locationArrow(const QString& title, const std::optional<QString>& detail = std::nullopt,
                                         const std::optional<QLocale>& locale = std::nullopt);
    static ToolbarHelpItem locationPin(const QString& title, const std::optional<QString>& detail = std::nullopt,
                                       const std::optional<QLocale>& locale = std::nullopt);
    // The recents menu ("recents"), the appearance menu ("appearance-auto") and the help button
    // ("info"), with the library's titles.
    static ToolbarHelpItem recents(const std::optional<QString>& detail = std::nullopt,
                                   const std::optional<QLocale>& locale = std::nullopt);
    static ToolbarHelpItem appearance(const std::optional<QLocale>& locale = std::nullopt);
    static ToolbarHelpItem help(const std::optional<QLocale>& locale = std::nullopt);

    bool operator==(const ToolbarHelpItem&) const = default;
};
