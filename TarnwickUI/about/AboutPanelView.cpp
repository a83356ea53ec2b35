#include "about/AboutPanelView.h"

#include "appearance/NamedColors.h"
#include "appearance/NightVisionArt.h"
#include "widgets/AcknowledgementsText.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtCore/QEvent>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Lengths in device-independent pixels.
constexpr int columnSpacing = 4;
constexpr int sidePadding = 14;
constexpr int iconSide = 64;
constexpr int iconAbove = 12;
constexpr int nameAbove = 6;
constexpr int boxAbove = 8;
constexpr int boxPadding = 8;
constexpr int boxSpacing = 6;
constexpr int copyrightAbove = 8;
constexpr int logoSide = 64;
constexpr int logoAbove = 6;
constexpr int logoBelow = 12;

// The label has no parent here; the layout it is added to gives it one, and with it an owner.
// Plain text keeps a name containing "<" or "&lt;" literal instead of having it read as markup.
QLabel* line(const QString& name, const QString& text, const QFont& font, Qt::Alignment alignment = Qt::AlignHCenter)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// Rich text whose links open in the browser.
void linking(QLabel* label, const QString& html)
{
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setWordWrap(true);
    // QLabel then opens a clicked link itself instead of emitting linkActivated, so no slot is
    // needed.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
}

} // namespace

AboutPanelView::AboutPanelView(const AboutPanel::Lines& lines, const QString& acknowledgements,
                               const std::optional<QString>& dedication, QWidget* parent)
    : QWidget(parent)
    , m_lines(lines)
    , m_acknowledgements(acknowledgements)
{
    // With 14 of padding on each side, 284 leaves 256 for the widgets.
    setFixedWidth(panelWidth);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(columnSpacing);
    column->setContentsMargins(sidePadding, iconAbove, sidePadding, logoBelow);

    m_icon = new QLabel;
    m_icon->setObjectName(QStringLiteral("appIcon"));
    // The fixed size holds the icon's place, so the lines below do not move if the picture is
    // smaller or empty.
    m_icon->setFixedSize(iconSide, iconSide);
    showIcon();
    column->addWidget(m_icon, 0, Qt::AlignHCenter);

    // Added on top of the column's own spacing: the gap between icon and name is 6 + 4 = 10.
    column->addSpacing(nameAbove);
    column->addWidget(line(QStringLiteral("appName"), lines.appName, TextStyles::system(15, QFont::Bold)));
    column->addWidget(line(QStringLiteral("appVersion"), lines.appVersion, TextStyles::system(11)));
    column->addWidget(line(QStringLiteral("libraryVersion"), lines.libraryVersion, TextStyles::system(11)));

    // The acknowledgements box: the text background, the style's outline, always a scroll bar.
    auto* box = new QScrollArea;
    box->setObjectName(QStringLiteral("acknowledgementsBox"));
    box->setFixedHeight(acknowledgementsHeight);
    // The content takes the viewport's width, so its word-wrapped labels break there and only the
    // height scrolls.
    box->setWidgetResizable(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setBackgroundRole(QPalette::Base);
    auto* inside = new QWidget;
    inside->setAutoFillBackground(false);
    auto* text = new QVBoxLayout(inside);
    text->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    text->setSpacing(boxSpacing);
    // Without a dedication no label is made, so the heading moves up and leaves no gap. An empty
    // but present string still adds a label.
    if (dedication) {
        auto* label = line(QStringLiteral("dedication"), *dedication, TextStyles::system(10, QFont::Bold));
        label->setWordWrap(true);
        text->addWidget(label);
    }
    auto* heading = line(QStringLiteral("heading"), lines.heading, TextStyles::system(11, QFont::Bold));
    heading->setWordWrap(true);
    text->addWidget(heading);
    // Starts empty; showAcknowledgements fills it below and again after each palette change.
    m_acknowledgementsLabel = new SecondaryLabel(QString(), TextStyles::system(10));
    m_acknowledgementsLabel->setObjectName(QStringLiteral("acknowledgements"));
    m_acknowledgementsLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    text->addWidget(m_acknowledgementsLabel);
    // Takes up the spare height, so a short text stays at the top of the box.
    text->addStretch();
    // QScrollArea wants the widget's layout set before this call, and owns the widget afterwards.
    box->setWidget(inside);
    showAcknowledgements();
    column->addSpacing(boxAbove);
    column->addWidget(box);

    // The object name is also how changeEvent finds this label again; renaming it in one place
    // would leave the link in its old colour.
    auto* copyright = line(QStringLiteral("copyright"), QString(), TextStyles::system(11));
    linking(copyright, AcknowledgementsText::inlineText(lines.copyright));
    column->addSpacing(copyrightAbove);
    column->addWidget(copyright);

    auto* logo = new QToolButton;
    logo->setObjectName(QStringLiteral("authorLink"));
    logo->setAutoRaise(true);
    logo->setIcon(NightVisionArt::icon(QIcon(QStringLiteral(":/TarnwickUI/logos/TarnwickLogo.svg"))));
    logo->setIconSize(QSize(logoSide, logoSide));
    logo->setCursor(Qt::PointingHandCursor);
    const QUrl author = AboutPanel::authorURL();
    // The button shows a picture without text, so the address serves as its tooltip and as its
    // name for screen readers.
    logo->setToolTip(author.toString());
    logo->setAccessibleName(author.toString());
    // The address is captured by value, since the local is gone by the time of a click.
    connect(logo, &QToolButton::clicked, this, [author] { QDesktopServices::openUrl(author); });
    column->addSpacing(logoAbove);
    column->addWidget(logo, 0, Qt::AlignHCenter);
}

void AboutPanelView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The emphasis colour is written into the text, so a new look needs the text anew.
    if (event->type() == QEvent::PaletteChange) {
        showAcknowledgements();
        // The label holds a finished pixmap, which does not follow the palette by itself.
        showIcon();
        // Rich text takes the link colour when it is set, so the copyright's link needs it anew too.
        if (auto* copyright = findChild<QLabel*>(QStringLiteral("copyright")))
            linking(copyright, AcknowledgementsText::inlineText(m_lines.copyright));
    }
}

void AboutPanelView::showIcon()
{
    if (!m_icon)
        return;
    // The ratio keeps the icon sharp on dense screens: at 2, a side of 64 asks for 128 real
    // pixels.
    m_icon->setPixmap(
        NightVisionArt::icon(QApplication::windowIcon()).pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));
}

void AboutPanelView::showAcknowledgements()
{
    // Starts from the raw text each time, so the colour of an earlier look cannot linger in the
    // result.
    linking(m_acknowledgementsLabel,
            AcknowledgementsText::styled(m_acknowledgements, NamedColors::primaryText(palette())));
}
