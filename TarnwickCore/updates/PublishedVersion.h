// The newest version the product site publishes, as its version file tells it.
#pragma once

#include "updates/VersionNumber.h"

#include <QtCore/QUrl>

#include <optional>

struct PublishedVersion {
    VersionNumber number;
    // The file's download link, kept only when it lies under the site's folder.
    std::optional<QUrl> download;

    bool operator==(const PublishedVersion&) const = default;
};
