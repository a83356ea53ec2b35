// Why an update check gave no answer: the site's HTTP status, the network, or something unreadable.
#pragma once

struct UpdateCheckFailure {
    enum class Kind {
        httpStatus, // the site answered with a status other than 200 (in `status`)
        network,    // the request failed, or the answer was not an HTTP answer
        unreadable, // the installed version cannot be read, or the version file is unusable
    };
    Kind kind = Kind::network;
    int status = 0; // only for httpStatus

    static UpdateCheckFailure httpStatus(int status) { return {Kind::httpStatus, status}; }
    static UpdateCheckFailure network() { return {Kind::network, 0}; }
    static UpdateCheckFailure unreadable() { return {Kind::unreadable, 0}; }

    bool operator==(const UpdateCheckFailure&) const = default;
};
