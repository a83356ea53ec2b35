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
    const QTranslator* translator = catalogue(bundle, LibraryLanguage::resolve(forcing, hostLocalizations));
    const LibraryText* text = translator ? find(bundle, key) : nullptr;
    if (!text)
        return key;
    QString translated = translator->translate(bundle.context, text->source, text->key, count.value_or(-1));
    if (translated.isEmpty())
        translated = QString::fromUtf8(text->source);
    if (count)
        translated.replace(QStringLiteral("%n"), QString::number(*count));
    return translated;
}

} // namespace LibraryStrings
