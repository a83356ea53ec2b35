#include "preferences/PreferencesFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PreferencesFile {

namespace {

constexpr auto formatName = "tarnwick-preferences";

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// QSaveFile names its temporary file after the file, a dot and six random letters and digits.
// Six letters of one case, or a capitalised word (".backup", ".Backup"), are far more likely a
// copy the user made, and are left alone.
bool isSaveFileSuffix(QStringView suffix)
{
    const auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto isLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    bool upper = false;
    bool lower = false;
    for (QChar c : suffix) {
        if (!isUpper(c) && !isLower(c) && !(c >= u'0' && c <= u'9'))
            return false;
        upper = upper || isUpper(c);
        lower = lower || isLower(c);
    }
    const bool capitalisedWord = isUpper(suffix.front()) && std::all_of(suffix.begin() + 1, suffix.end(), isLower);
    return upper && lower && !capitalisedWord;
}

} // namespace

Read read(const QString& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Missing{};
        return Refused{systemError(errno)};
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Refused{systemError(errno)};
    if (!S_ISREG(status.st_mode))
        return Refused{QStringLiteral("not a regular file")};
    if (status.st_size > sizeLimit)
        return Refused{QStringLiteral("larger than %1 bytes").arg(sizeLimit)};

    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while being read.
            if (bytes.size() > sizeLimit)
                return Refused{QStringLiteral("larger than %1 bytes").arg(sizeLimit)};
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, sizeLimit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Refused{systemError(errno)};
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

std::variant<Contents, Damaged> parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Damaged{error.errorString()};
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != QLatin1String(formatName)
        || !root.value(QStringLiteral("values")).isObject())
        return Damaged{QStringLiteral("not a preferences file")};
    return Contents{root.value(QStringLiteral("version")).toInt(), root.value(QStringLiteral("values")).toObject()};
}

QByteArray serialize(const QJsonObject& values)
{
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(formatName)},
                           {QStringLiteral("version"), formatVersion},
                           {QStringLiteral("values"), values}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QString> moveAside(const QString& path)
{
    const QString stamped = path + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A second damaged file within the same second must not find its place taken: the rename
    // would fail and the store would stop saving for the whole session.
    QString aside = stamped;
    for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
        aside = stamped + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside))
        return std::nullopt;
    return aside;
}

QStringList unfinishedWrites(const QString& path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + u'.';
    QStringList found;
    // Matched by hand: a name filter or a regular expression would load the PCRE2 library into
    // every start of the clock for this one look at the folder.
    const QStringList names = file.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix)
            && isSaveFileSuffix(QStringView(name).sliced(prefix.size())))
            found.append(name);
    }
    return found;
}

int removeUnfinishedWrites(const QString& path)
{
    QDir folder = QFileInfo(path).absoluteDir();
    int removed = 0;
    for (const QString& name : unfinishedWrites(path)) {
        if (folder.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace PreferencesFile
