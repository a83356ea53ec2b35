#include "preferences/Preferences.h"

#include "preferences/PreferencesFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QLockFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcPreferences, "tarnwick.preferences")

namespace {

// A write takes milliseconds; a lock held longer belongs to a copy that is stuck (a dead one's
// lock is taken over at once).
constexpr int lockWaitMs = 3000;
// Editors and other writers touch the file and its folder several times per save; one reload
// after they are done is enough.
constexpr int reloadDelayMs = 100;

// A Boolean is a JSON Boolean, a text a JSON string and bytes an object {"base64": "..."}; the
// JSON kinds never overlap, so a value's type survives the round trip.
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

QString lockPath(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

// QLockFile opens an existing lock file to read its owner, which on a FIFO waits for a writer
// forever: anything there but a regular file is refused before it is touched.
bool lockIsUsable(const QString& filePath)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(lockPath(filePath)).constData(), &status) != 0 || S_ISREG(status.st_mode);
}

QString lockFailure(const QLockFile& lock)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("another program has held it for more than %1 s").arg(lockWaitMs / 1000);
    case QLockFile::PermissionError:
        return QStringLiteral("the folder cannot be written");
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("unknown error");
}

} // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const QString& filePath) : m_filePath(filePath)
{
    m_reload.setSingleShot(true);
    m_reload.setInterval(reloadDelayMs);
    connect(&m_reload, &QTimer::timeout, this, &Preferences::reloadFromDisk);
    load();
    // The file is watched once the event loop runs (a store that never sees one, in a tool or a
    // test, needs no watch); what changed until then is taken in at that moment.
    QTimer::singleShot(0, this, &Preferences::reloadFromDisk);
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

QStringList Preferences::keys() const
{
    return m_values.keys() + m_unknownValues.keys();
}

void Preferences::set(const QString& key, const Value& value)
{
    // Whether this is a change depends on what the file holds now, not on what was read before.
    const bool changedOutside = takeInOutsideChanges();
    const auto it = m_values.constFind(key);
    if (it != m_values.constEnd() && *it == value) {
        if (changedOutside)
            Q_EMIT changed();
        return;
    }
    change(key, encode(value));
}

void Preferences::remove(const QString& key)
{
    const bool changedOutside = takeInOutsideChanges();
    if (!m_values.contains(key) && !m_unknownValues.contains(key)) {
        if (changedOutside)
            Q_EMIT changed();
        return;
    }
    change(key, std::nullopt);
}

bool Preferences::keepAsideUnlessReadable(const QString& key, const std::function<bool(const QByteArray&)>& readable)
{
    const QJsonValue stored = storedValues().value(key);
    if (stored.isUndefined())
        return false;
    if (const auto bytes = data(key); bytes && readable(*bytes))
        return false;
    const QString stamped = key + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stamped;
    for (int n = 2; storedValues().contains(aside); ++n)
        aside = stamped + QLatin1Char('-') + QString::number(n);
    qCWarning(lcPreferences).noquote() << "the value stored under" << key << "cannot be read; it is kept under" << aside
                                       << "before it is replaced";
    change(aside, stored);
    return true;
}

void Preferences::change(const QString& key, const std::optional<QJsonValue>& stored)
{
    apply(key, stored);
    if (!m_filePath.isEmpty())
        m_unsaved.insert(key, stored);
    persist();
    Q_EMIT changed();
}

void Preferences::apply(const QString& key, const std::optional<QJsonValue>& stored)
{
    m_values.remove(key);
    m_unknownValues.remove(key);
    if (!stored)
        return;
    if (auto value = decode(*stored))
        m_values.insert(key, *value);
    else
        m_unknownValues.insert(key, *stored);
}

QJsonObject Preferences::storedValues() const
{
    QJsonObject values = m_unknownValues;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        values.insert(it.key(), encode(it.value()));
    return values;
}

void Preferences::load()
{
    // Only an existing file is looked at: reading creates no folder.
    if (!QFileInfo(m_filePath).absoluteDir().exists()) {
        m_seenBytes.reset();
        return;
    }
    // Writes replace the file whole, so an intact file is read without the write lock, whose
    // taking writes and syncs a lock file. Only setting a damaged file aside and removing what
    // interrupted writes left need it, and an ordinary start finds neither.
    if (PreferencesFile::unfinishedWrites(m_filePath).isEmpty() && refresh(OnDamage::readUnderLock))
        return;
    if (!lockIsUsable(m_filePath)) {
        refuse(QStringLiteral("locked through %1, which is not a regular file").arg(lockPath(m_filePath)));
        return;
    }
    QLockFile lock(lockPath(m_filePath));
    const bool locked = lock.tryLock(lockWaitMs);
    if (!refresh(locked ? OnDamage::moveAside : OnDamage::keepReadOnly) || !locked)
        return;
    if (const int removed = PreferencesFile::removeUnfinishedWrites(m_filePath))
        qCInfo(lcPreferences).noquote() << "removed" << removed << "temporary files of interrupted writes beside"
                                        << m_filePath;
}

bool Preferences::refresh(OnDamage onDamage)
{
    const PreferencesFile::Read read = PreferencesFile::read(m_filePath);
    if (const auto* refused = std::get_if<PreferencesFile::Refused>(&read)) {
        if (onDamage == OnDamage::readUnderLock)
            return false;
        refuse(refused->reason);
        return false;
    }
    if (std::holds_alternative<PreferencesFile::Missing>(read)) {
        m_seenBytes.reset();
        return !m_readOnly;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    if (m_seenBytes == bytes)
        return !m_readOnly;

    const auto parsed = PreferencesFile::parse(bytes);
    if (const auto* damaged = std::get_if<PreferencesFile::Damaged>(&parsed)) {
        // The values known so far stay: they are the last good state, and the damaged file is
        // kept for whoever wants to look at it.
        switch (onDamage) {
        case OnDamage::readUnderLock:
            return false;
        case OnDamage::moveAside:
            if (const auto aside = PreferencesFile::moveAside(m_filePath)) {
                qCWarning(lcPreferences).noquote() << "preferences file" << m_filePath << "is damaged ("
                                                   << damaged->reason << ") - moved it to" << *aside;
                m_seenBytes.reset();
                return !m_readOnly;
            }
            refuse(QStringLiteral("damaged (%1) and cannot be moved aside").arg(damaged->reason));
            return false;
        case OnDamage::keepReadOnly:
            refuse(QStringLiteral("damaged (%1) and cannot be moved aside").arg(damaged->reason));
            return false;
        case OnDamage::waitForNextWrite:
            if (m_reportedDamage != bytes) {
                m_reportedDamage = bytes;
                qCWarning(lcPreferences).noquote() << "preferences file" << m_filePath << "was changed but is damaged ("
                                                   << damaged->reason << ") - keeping the values read before";
            }
            return !m_readOnly;
        }
    }

    const auto& contents = std::get<PreferencesFile::Contents>(parsed);
    const QStringList unknownBefore = m_unknownValues.keys();
    m_values.clear();
    m_unknownValues = QJsonObject();
    for (auto it = contents.values.constBegin(); it != contents.values.constEnd(); ++it)
        apply(it.key(), it.value());
    for (auto it = m_unsaved.constBegin(); it != m_unsaved.constEnd(); ++it)
        apply(it.key(), it.value());
    m_seenBytes = bytes;
    for (const QString& key : m_unknownValues.keys()) {
        if (!unknownBefore.contains(key))
            qCInfo(lcPreferences) << "not reading the stored value of unknown kind under" << key << "(it is kept)";
    }
    if (contents.version > PreferencesFile::formatVersion)
        refuse(QStringLiteral("written by a newer version (format %1)").arg(contents.version));
    return !m_readOnly;
}

void Preferences::refuse(const QString& reason)
{
    if (m_readOnly)
        return;
    m_readOnly = true;
    qCWarning(lcPreferences).noquote() << "preferences file" << m_filePath << "is" << reason
                                       << "- leaving it untouched; changes are kept for this session only";
}

void Preferences::persist()
{
    if (m_filePath.isEmpty())
        return;
    m_persisted = false;
    if (m_readOnly)
        return;
    if (!lockIsUsable(m_filePath)) {
        refuse(QStringLiteral("locked through %1, which is not a regular file").arg(lockPath(m_filePath)));
        return;
    }
    QLockFile lock(lockPath(m_filePath));
    const bool hasFolder = QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (!hasFolder || !lock.tryLock(lockWaitMs)) {
        if (!m_failureReported)
            qCWarning(lcPreferences).noquote() << "cannot save preferences to" << m_filePath << "-"
                                               << (hasFolder ? QStringLiteral("cannot lock it: ") + lockFailure(lock)
                                                             : QStringLiteral("its folder cannot be made"))
                                               << "- the change is kept in memory until a later write succeeds";
        m_failureReported = true;
        return;
    }
    if (!refresh(OnDamage::moveAside))
        return;

    QSaveFile file(m_filePath);
    const QByteArray bytes = PreferencesFile::serialize(storedValues());
    if (!(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())) {
        if (!m_failureReported)
            qCWarning(lcPreferences).noquote()
                << "cannot save preferences to" << m_filePath << "-" << file.errorString()
                << "- the change is kept in memory until a later write succeeds";
        m_failureReported = true;
        file.cancelWriting();
        return;
    }
    m_failureReported = false;
    m_seenBytes = bytes;
    m_unsaved.clear();
    m_persisted = true;
    if (m_watching)
        watch(); // the file was replaced (its folder perhaps made): the new one is watched
}

void Preferences::watch()
{
    const QFileInfo file(m_filePath);
    if (!file.absoluteDir().exists())
        return;
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, &m_reload, qOverload<>(&QTimer::start));
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, &m_reload, qOverload<>(&QTimer::start));
    }
    // The folder tells of a file replaced by renaming (as every store writes it), the file of a
    // change in place (as some editors write it); a replaced file must be watched again.
    if (!m_watcher->directories().contains(file.absolutePath()))
        m_watcher->addPath(file.absolutePath());
    if (file.exists() && !m_watcher->files().contains(m_filePath))
        m_watcher->addPath(m_filePath);
}

bool Preferences::takeInOutsideChanges()
{
    if (m_filePath.isEmpty())
        return false;
    const QJsonObject before = storedValues();
    refresh(OnDamage::waitForNextWrite);
    return storedValues() != before;
}

void Preferences::reloadFromDisk()
{
    m_watching = true;
    watch();
    if (takeInOutsideChanges())
        Q_EMIT changed();
}
