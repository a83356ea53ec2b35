/*
 * Resolves one language per call, then takes the text from that language's catalogue, falling back
 * in steps. The bundle's table is searched for the key first, because the catalogue needs the
 * source sentence and the key together. Loaded catalogues are shared by all callers under a mutex.
 */
#include "strings/LibraryStrings.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QTranslator>

#include <memory>

namespace {

// Catalogues are read once per process; one that cannot be loaded is remembered as absent.
const QTranslator* catalogue(const LibraryBundle& bundle, const QString& language)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const QMutexLocker lock(&mutex);
    const QString path = bundle.folder + QLatin1Char('/') + bundle.name + QLatin1Char('_') + language;
    auto it = loaded.find(path);
    if (it == loaded.end()) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(path + QStringLiteral(".qm")))
            translator.reset();
        it = loaded.insert(path, std::move(translator));
    }
    // The map owns the translator and no entry is ever removed, so this pointer stays valid after
    // the lock is released.
    return it->get();
}

const LibraryText* find(const LibraryBundle& bundle, const QString& key)
{
    const QByteArray wanted = key.toUtf8();
    for (const LibraryText& text : bundle.texts) {
        if (wanted == text.key)
            return &text;
    }
    return nullptr;
}

} // namespace

namespace LibraryStrings {

QString string(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing,
               const QStringList& hostLocalizations, std::optional<int> count)
{
    const QString language = LibraryLanguage::resolve(forcing, hostLocalizations);
    const QTranslator* translator = catalogue(bundle, language);
    const LibraryText* text = translator ? find(bundle, key) : nullptr;
    if (!text)
        return key;
    // -1 is Qt's own default here, meaning that no plural form is chosen.
    const int n = count.value_or(-1);
    QString translated = translator->translate(bundle.context, text->source, text->key, n);
    // A text the language has not translated yet reads in English, with English's plural forms.
    const QString english = QStringLiteral("en");
    // Without a count the source sentence already is the English text, so only counted texts need
    // the English catalogue.
    if (translated.isEmpty() && count && language != english) {
        if (const QTranslator* plurals = catalogue(bundle, english))
            translated = plurals->translate(bundle.context, text->source, text->key, n);
    }
    if (translated.isEmpty())
        translated = QString::fromUtf8(text->source);
    // QTranslator picks the plural form but leaves %n in the text.
    if (count)
        translated.replace(QStringLiteral("%n"), QString::number(*count));
    return translated;
}

} // namespace LibraryStrings
