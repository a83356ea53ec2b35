// Catches the links the interface hands to the browser (QDesktopServices::openUrl) while it
// lives, so tests see them and no browser starts.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    const QList<QUrl>& urls() const { return m_urls; }

public Q_SLOTS:
    void open(const QUrl& url) { m_urls.append(url); }

private:
    QList<QUrl> m_urls;
};
