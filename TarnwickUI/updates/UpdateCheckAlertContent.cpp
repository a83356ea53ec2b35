/*
 * Turns the result of an update check into the finished words of its alert, so that showing it
 * takes no knowledge of the kinds of result. The constructor that takes a result chooses between
 * up to date, update available and failed, fetches the texts through text() or failure(), and
 * delegates to the memberwise constructor. Only an available update brings a second button and a
 * link.
 */
#include "updates/UpdateCheckAlertContent.h"

#include "strings/UIStrings.h"

namespace {

// The key's text with its placeholders filled, in order, by `args`.
template<typename... Args>
QString text(const char* key, const std::optional<QLocale>& locale, const Args&... args)
{
    // A text without arguments skips format() and comes back just as the table gives it.
    if constexpr (sizeof...(Args) == 0)
        return UIStrings::text(QString::fromLatin1(key), locale);
    else
        return LibraryStrings::format(QString::fromLatin1(key), UIStrings::bundle(), locale, args...);
}

template<typename... Args>
UpdateCheckAlertContent failure(const char* messageKey, const std::optional<QLocale>& locale, const Args&... args)
{
    return {text("update.failed.title", locale), text(messageKey, locale, args...), text("update.ok", locale),
            std::nullopt, std::nullopt};
}

} // namespace

UpdateCheckAlertContent::UpdateCheckAlertContent(QString title, QString message, QString primaryButton,
                                                 std::optional<QString> secondaryButton,
                                                 std::optional<QUrl> downloadURL)
    : title(std::move(title))
    , message(std::move(message))
    , primaryButton(std::move(primaryButton))
    , secondaryButton(std::move(secondaryButton))
    , downloadURL(std::move(downloadURL))
{
}

// A delegating constructor can initialise nothing else, so the lambda has to produce all five
// values in one go.
UpdateCheckAlertContent::UpdateCheckAlertContent(const UpdateCheckResult& result, const QString& appName,
                                                 const std::optional<QLocale>& locale)
    : UpdateCheckAlertContent([&]() -> UpdateCheckAlertContent {
        if (const auto* current = result.get<UpdateCheckResult::UpToDate>())
            return {text("update.current.title", locale, appName),
                    text("update.current.message", locale, current->installed.display()), text("update.ok", locale),
                    std::nullopt, std::nullopt};
        if (const auto* update = result.get<UpdateCheckResult::UpdateAvailable>())
            return {text("update.available.title", locale, appName),
                    text("update.available.message", locale, update->installed.display(), update->online.display()),
                    text("update.available.download", locale), text("update.available.later", locale),
                    update->download};
        // With the other two kinds ruled out, Failed must be the one held: the pointer is used
        // without a test, so a new kind of result needs its own branch above this line.
        const UpdateCheckFailure& failed = result.get<UpdateCheckResult::Failed>()->failure;
        switch (failed.kind) {
        case UpdateCheckFailure::Kind::httpStatus:
            // QString::number() ignores the locale, so a status of 404 reads "404" in every
            // language.
            return failure("update.failed.http", locale, QString::number(failed.status));
        case UpdateCheckFailure::Kind::unreadable:
            return failure("update.failed.unreadable", locale);
        case UpdateCheckFailure::Kind::network:
            break;
        }
        return failure("update.failed.network", locale);
    }())
{
}
