#include "preferences/Preferences.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

Q_LOGGING_CATEGORY(lcPreferences, "tarnwick.preferences")

namespace {

// File layout: {"format": "tarnwick-preferences", "version": 1, "values": {key: value}}, where a
// Boolean is a JSON Boolean, a text a JSON string and bytes an object {"base64": "..."}; the JSON
// kinds never overlap, so a value's type survives the round trip.
constexpr auto formatName = "tarnwick-preferences";
constexpr int formatVersion = 1;

QJsonValue encode(const Preferences::Value& value)
{
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    const auto& bytes = std::get<QByteArray>(value);
    return QJsonObject{{QStringLiteral("base64"), QString::fromLatin1(bytes.toBase64())}};
}

std::optional<Preferences::Value> decode(const QJsonValue& json)
{
    if (json.isBool())
        return Preferences::Value(json.toBool());
    if (json.isString())
        return Preferences::Value(json.toString());
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        const QJsonValue base64 = object.value(QStringLiteral("base64"));
        if (object.size() == 1 && base64.isString()) {
            auto bytes =
                QByteArray::fromBase64Encoding(base64.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (bytes)
                return Preferences::Value(*bytes);
        }
    }
    return std::nullopt;
}

template<typename T>
std::optional<T> typed(const std::optional<Preferences::Value>& value)
{
    if (value) {
        if (const auto* v = std::get_if<T>(&*value))
            return *v;
    }
    return std::nullopt;
}

} // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const QString& filePath) : m_filePath(filePath)
{
    load();
}

Preferences::~Preferences() = default;

Preferences& Preferences::standard()
{
    static Preferences* store = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        return new Preferences(folder + QStringLiteral("/preferences.json"));
    }();
    return *store;
}

std::optional<Preferences::Value> Preferences::object(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<bool> Preferences::boolean(const QString& key) const
{
    return typed<bool>(object(key));
}

std::optional<QString> Preferences::string(const QString& key) const
{
    return typed<QString>(object(key));
}

std::optional<QByteArray> Preferences::data(const QString& key) const
{
    return typed<QByteArray>(object(key));
}

bool Preferences::boolean(const QString& key, bool fallback) const
{
    return boolean(key).value_or(fallback);
}

void Preferences::set(const QString& key, const Value& value)
{
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd() && *it == value)
        return;
    m_values.insert(key, value);
    m_unknownValues.remove(key);
    persist();
    Q_EMIT changed();
}

void Preferences::remove(const QString& key)
{
    const bool hadUnknown = m_unknownValues.contains(key);
    m_unknownValues.remove(key);
    if (!m_values.remove(key) && !hadUnknown)
        return;
    persist();
    Q_EMIT changed();
}

void Preferences::load()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Present but unreadable (permissions): keep it, and never replace it with our empty state.
        qCWarning(lcPreferences) << "cannot read" << m_filePath << "-" << file.errorString()
                                 << "- starting with empty preferences and leaving the file alone";
        m_fileLocked = true;
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    const QJsonObject root = document.object();
    const bool valid = error.error == QJsonParseError::NoError && document.isObject()
        && root.value(QStringLiteral("format")).toString() == QLatin1String(formatName)
        && root.value(QStringLiteral("values")).isObject();
    if (!valid) {
        const QString stamped = m_filePath + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // A second damaged file within the same second must not find its place taken: the rename
        // would fail and the store would stop saving for the whole session.
        QString aside = stamped;
        for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
            aside = stamped + QLatin1Char('-') + QString::number(n);
        if (QFile::rename(m_filePath, aside)) {
            qCWarning(lcPreferences) << "preferences file" << m_filePath << "is damaged"
                                     << (error.error ? error.errorString() : QStringLiteral("(not a preferences file)"))
                                     << "- moved it to" << aside << "and started with empty preferences";
        } else {
            qCWarning(lcPreferences) << "preferences file" << m_filePath << "is damaged and cannot be moved aside"
                                     << "- starting with empty preferences and leaving the file alone";
            m_fileLocked = true;
        }
        return;
    }
    if (root.value(QStringLiteral("version")).toInt() > formatVersion)
        qCInfo(lcPreferences) << "preferences file" << m_filePath << "was written by a newer version";
    const QJsonObject values = root.value(QStringLiteral("values")).toObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (auto value = decode(it.value())) {
            m_values.insert(it.key(), *value);
        } else {
            qCWarning(lcPreferences) << "not reading the stored value of unknown kind under" << it.key()
                                     << "(it is kept)";
            m_unknownValues.insert(it.key(), it.value());
        }
    }
}

void Preferences::persist()
{
    if (m_filePath.isEmpty())
        return;
    if (m_fileLocked) {
        m_persisted = false;
        return;
    }
    QJsonObject values = m_unknownValues;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        values.insert(it.key(), encode(it.value()));
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(formatName)},
                           {QStringLiteral("version"), formatVersion},
                           {QStringLiteral("values"), values}};

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        qCWarning(lcPreferences) << "cannot save preferences to" << m_filePath << "-" << file.errorString()
                                 << "- the change is kept for this session only";
        file.cancelWriting();
    }
    m_persisted = written;
}
