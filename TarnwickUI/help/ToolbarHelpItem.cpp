/*
 * Builds the entries the toolbar help explains, from a symbol name, a title and an explanation.
 * The factories fix the symbol and look up library texts in the given locale, then hand everything
 * to the one constructor, which also settles the id.
 */
#include "help/ToolbarHelpItem.h"

#include "strings/UIStrings.h"

namespace {

QString text(const char* key, const std::optional<QLocale>& locale)
{
    return UIStrings::text(QString::fromLatin1(key), locale);
}

} // namespace

// The id is put together before the arguments are moved from: members initialise in declaration
// order and `id` is declared first. Moving it below `symbol` or `title` would build ids from
// emptied strings. Without an explicit id, "place" and "Pin" give "place|Pin".
ToolbarHelpItem::ToolbarHelpItem(QString symbol, QString title, QString detail, std::optional<QString> id)
    : id(id.value_or(symbol + QLatin1Char('|') + title))
    , symbol(std::move(symbol))
    , title(std::move(title))
    , detail(std::move(detail))
{
}

ToolbarHelpItem ToolbarHelpItem::locationArrow(const QString& title, const std::optional<QString>& detail,
                                               const std::optional<QLocale>& locale)
{
    // An empty string still counts as a given detail; only an absent one brings in the library's
    // text.
    return {QStringLiteral("device-location"), title, detail.value_or(text("help.item.locationArrow", locale))};
}

ToolbarHelpItem ToolbarHelpItem::locationPin(const QString& title, const std::optional<QString>& detail,
                                             const std::optional<QLocale>& locale)
{
    return {QStringLiteral("place"), title, detail.value_or(text("help.item.locationPin", locale))};
}

ToolbarHelpItem ToolbarHelpItem::recents(const std::optional<QString>& detail, const std::optional<QLocale>& locale)
{
    return {QStringLiteral("recents"), text("recents.title", locale),
            detail.value_or(text("help.item.recents", locale))};
}

ToolbarHelpItem ToolbarHelpItem::appearance(const std::optional<QLocale>& locale)
{
    return {QStringLiteral("appearance-auto"), text("appearance.title", locale), text("help.item.appearance", locale)};
}

ToolbarHelpItem ToolbarHelpItem::help(const std::optional<QLocale>& locale)
{
    return {QStringLiteral("info"), text("help.button", locale), text("help.item.help", locale)};
}
