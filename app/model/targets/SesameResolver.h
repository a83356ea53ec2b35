// Looks an object's name up with the CDS Sesame name resolver (its plain-text answer) and gives
// its ICRS place, with proper motion and parallax when the answer has them. The endpoint is a
// setting; requests go through the bounded HTTP path (deadline, size cap, redirects only within
// the service's host, no cookies or cache) and start at most once a second.
#pragma once

#include "targets/Sky.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>
#include <variant>

class Preferences;
class RequestPacer;

class SesameResolver : public QObject {
    Q_OBJECT

public:
    struct Found {
        Sky::CatalogueCoordinates place;
        friend bool operator==(const Found&, const Found&) = default;
    };
    struct NotFound {
        friend bool operator==(const NotFound&, const NotFound&) = default;
    };
    // The service could not be asked or gave no answer it could use; the reason is one English
    // sentence for logs and the command line.
    struct Failed {
        QString reason;
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    using Answer = std::variant<Found, NotFound, Failed>;

    // The preferences key of the endpoint (text, an http or https URL without query).
    static inline const QString endpointKey = QStringLiteral("nameResolverURL");
    static QUrl defaultEndpoint();
    // The stored endpoint, or the default when none (or an unusable one) is stored.
    static QUrl endpoint(const Preferences& preferences);

    // The first %J line (ICRS degrees) of an answer, with %P (mas/yr) and %X (mas) when present.
    static Answer read(const QByteArray& body);

    explicit SesameResolver(QUrl endpoint = defaultEndpoint(), QObject* parent = nullptr);
    // Paced by `pacer` instead of the process-wide one (tests).
    SesameResolver(QUrl endpoint, RequestPacer& pacer, QObject* parent = nullptr);

    // The future always ends with an answer; a resolver destroyed meanwhile answers Failed.
    QFuture<Answer> resolve(const QString& name);

private:
    QUrl m_endpoint;
    RequestPacer& m_pacer;
};
