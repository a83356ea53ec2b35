// The Help menu of the family's applications: toolbar help, the application's and the family's
// web pages, the privacy summary and, where the application may check for updates, the check.
#pragma once

#include "product/TarnwickSite.h"
#include "updates/DistributionChannel.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QMenu;

// The application owns the two windows and passes how to open them (opening one that exists
// brings it forward). Links open in the user's browser.
struct TarnwickHelpCommand {
    QString appName;
    TarnwickSite::App app = TarnwickSite::App::velmora;
    std::optional<QLocale> locale;
    bool allowsUpdateChecks = true;
    bool showsToolbarHelp = true;
    bool showsPrivacyPolicy = true;
    std::function<void()> openToolbarHelp;
    std::function<void()> openPrivacyPolicy;
    // Where this copy came from; read when the menu is filled.
    std::function<bool()> hasAppStoreReceipt = &DistributionChannel::hasAppStoreReceipt;
    bool updateChecksBuiltIn = DistributionChannel::updateChecksBuiltIn();

    // Adds, in order: "help.menuItem" (the help-contents key, F1 here and Command-? on macOS)
    // and a divider when toolbar help is shown; the homepage and family links; "help.privacy" when
    // shown; a divider and "update.menu" when DistributionChannel allows update checks. The actions
    // are children of `menu`.
    void fill(QMenu* menu) const;
};
