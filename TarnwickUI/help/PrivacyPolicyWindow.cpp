/*
 * Wraps the privacy summary view in a top-level window whose size is fixed once, in the
 * constructor, from the text it holds.
 */
#include "help/PrivacyPolicyWindow.h"

#include "help/PrivacySummaryView.h"
#include "strings/UIStrings.h"
#include "windows/WindowAccessibility.h"

#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int padding = 20;

} // namespace

PrivacyPolicyWindow::PrivacyPolicyWindow(TarnwickSite::App app, const std::optional<QLocale>& locale, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_view(new PrivacySummaryView(app, locale))
{
    setObjectName(windowID);
    WindowAccessibility::markAsWindow(this);
    setWindowTitle(UIStrings::text(QStringLiteral("help.privacy"), locale));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    // The view was created without a parent; the layout makes it this window's child. It has to be
    // added before the height is computed below.
    layout->addWidget(m_view);
    // The fixed width, and the height the wrapped text takes at it.
    setFixedSize(windowWidth, layout->totalHeightForWidth(windowWidth));
}
