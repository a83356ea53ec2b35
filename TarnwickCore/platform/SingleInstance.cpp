#include "platform/SingleInstance.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Each activation is a debug message: off unless asked for.
Q_LOGGING_CATEGORY(lcSingleInstance, "tarnwick.singleinstance", QtInfoMsg)

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// A running copy that ends between a start's claim and its call frees the name: the start claims
// again. More than a few such turns in a row is not a race but something odd on the bus.
constexpr int claimAttempts = 4;

QString errorText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// Owned by this user, and neither group nor others may enter it.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

// The bus answered that nobody owns the name (any more).
bool nameHasNoOwner(const QDBusError& error)
{
    return error.type() == QDBusError::ServiceUnknown
        || error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

SingleInstance::SingleInstance(const QString& identifier, const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_identifier(identifier)
    , m_bus(bus)
{
}

SingleInstance::~SingleInstance()
{
    releaseName();
    if (m_lock >= 0)
        ::close(m_lock);
}

QVariantMap SingleInstance::platformDataFromEnvironment()
{
    QVariantMap data;
    if (const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !startupId.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), startupId);
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

QString SingleInstance::objectPath(const QString& identifier)
{
    QString path = u'/' + identifier;
    path.replace(u'.', u'/').replace(u'-', u'_');
    return path;
}

QString SingleInstance::privateRuntimeFolder(const QString& identifier)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (isPrivateFolder(runtime))
            return runtime;
        qCInfo(lcSingleInstance).noquote()
            << "XDG_RUNTIME_DIR" << runtime << "is not a folder of this user's alone; using a private folder instead";
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        qCWarning(lcSingleInstance) << "single instance is unavailable: there is no cache folder to make a private"
                                    << "folder in";
        return {};
    }
    const QString folder = QDir(cache).filePath(identifier + QStringLiteral("-runtime"));
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), 0700) != 0) {
        // Building the log message may change errno.
        const int error = errno;
        if (error != EEXIST) {
            qCWarning(lcSingleInstance).noquote()
                << "single instance is unavailable: cannot make" << folder << "-" << errorText(error);
            return {};
        }
    }
    // A folder of ours that others may enter is closed; one that is not ours is never used.
    struct stat status {};
    if (lstat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid()
        && (status.st_mode & 077) != 0)
        chmod(native.constData(), 0700);
    if (!isPrivateFolder(folder)) {
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable:" << folder << "is not a folder of this user's alone";
        return {};
    }
    return folder;
}

SingleInstance::Start SingleInstance::start(const QVariantMap& platformData, int answerTimeout)
{
    if (!m_bus.isConnected())
        return runAlone();
    for (int attempt = 0; attempt < claimAttempts; ++attempt) {
        const Claim claim = claimName();
        if (claim == Claim::owned) {
            // A copy started without the bus (over ssh, from cron) knows only the lock: the owner
            // of the name holds it too, and gives the name back to one that already holds it.
            if (takeLock() != Lock::heldByAnother)
                return Start::running;
            releaseName();
            return Start::alreadyRunning;
        }
        if (claim == Claim::failed)
            return runAlone();
        QDBusMessage call = QDBusMessage::createMethodCall(m_identifier, objectPath(m_identifier), applicationInterface,
                                                           QStringLiteral("Activate"));
        call << platformData;
        // Should the owner just have ended, the bus must not start a copy from the service file
        // while this start claims the name again.
        call.setAutoStartService(false);
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, answerTimeout);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return Start::activated;
        const QDBusError error(reply);
        // The owner may also have ended while it was being asked.
        const QDBusReply<bool> stillOwned = m_bus.interface()->isServiceRegistered(m_identifier);
        if (nameHasNoOwner(error) || (stillOwned.isValid() && !stillOwned.value()))
            continue;
        qCWarning(lcSingleInstance).noquote()
            << "the running copy that owns" << m_identifier << "on the session bus did not come forward within"
            << answerTimeout << "ms:" << error.name() << "-" << error.message();
        return Start::unanswered;
    }
    qCWarning(lcSingleInstance).noquote() << "single instance is unavailable: the owner of" << m_identifier
                                          << "on the session bus kept ending before it could be asked";
    return Start::unavailable;
}

SingleInstance::Claim SingleInstance::claimName()
{
    const QString path = objectPath(m_identifier);
    // The object is there before the name is ours, so a call that comes at that moment finds it.
    if (!m_bus.registerObject(path, applicationInterface, this, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcSingleInstance).noquote() << "single instance on the session bus is unavailable: cannot export"
                                              << path << "-" << m_bus.lastError().message();
        return Claim::failed;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        m_identifier, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_ownsName = true;
        return Claim::owned;
    }
    m_bus.unregisterObject(path);
    if (reply.isValid())
        return Claim::taken;
    qCWarning(lcSingleInstance).noquote() << "single instance on the session bus is unavailable: cannot own"
                                          << m_identifier << "-" << reply.error().message();
    return Claim::failed;
}

void SingleInstance::releaseName()
{
    if (!m_ownsName)
        return;
    m_bus.unregisterService(m_identifier);
    m_bus.unregisterObject(objectPath(m_identifier));
    m_ownsName = false;
}

SingleInstance::Start SingleInstance::runAlone()
{
    switch (takeLock()) {
    case Lock::held:
        return Start::runningAlone;
    case Lock::heldByAnother:
        return Start::alreadyRunning;
    case Lock::failed:
        break;
    }
    return Start::unavailable;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QString folder = privateRuntimeFolder(m_identifier);
    if (folder.isEmpty())
        return Lock::failed;
    const QString path = QDir(folder).filePath(m_identifier + QStringLiteral(".lock"));
    const int file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        const int error = errno;
        qCWarning(lcSingleInstance).noquote()
            << "single instance is unavailable: cannot open" << path << "-" << errorText(error);
        return Lock::failed;
    }
    // The kernel drops the lock when its holder ends, crashed or not: there is no stale lock.
    int locked;
    while ((locked = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (locked == 0) {
        m_lock = file;
        return Lock::held;
    }
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK)
        return Lock::heldByAnother;
    qCWarning(lcSingleInstance).noquote()
        << "single instance is unavailable: cannot lock" << path << "-" << errorText(error);
    return Lock::failed;
}

void SingleInstance::Activate(const QVariantMap& platformData)
{
    qCDebug(lcSingleInstance) << "asked to come forward";
    Q_EMIT activationRequested(platformData.value(QStringLiteral("desktop-startup-id")).toString(),
                               platformData.value(QStringLiteral("activation-token")).toString());
}

void SingleInstance::ActivateAction(const QString& action, const QVariantList&, const QVariantMap&)
{
    // The desktop entry declares no actions.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("there is no action named \"%1\"").arg(action));
}

void SingleInstance::Open(const QStringList&, const QVariantMap&)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("%1 opens no files").arg(m_identifier));
}
