#include "locations/LocationEditorView.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "appearance/NamedColors.h"
#include "async/FutureCallbacks.h"
#include "places/PlaceLookup.h"
#include "widgets/BusyIndicator.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/Symbols.h"
#include "widgets/TextStyles.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>
#include <variant>

namespace {

constexpr int sheetWidth = 440;
constexpr int sheetPadding = 24;
constexpr int sectionSpacing = 20;
constexpr int findLineSpacing = 6;
constexpr int formRowSpacing = 12;
constexpr int searchFieldMinimumWidth = 200;
constexpr int nameFieldMinimumWidth = 220;
constexpr int decimalRowSpacing = 4;
constexpr int dmsFieldSpacing = 3;
constexpr int degreesFieldWidth = 50;
constexpr int minutesFieldWidth = 40;
constexpr int secondsFieldWidth = 72;
constexpr int hemispherePickerWidth = 56;
constexpr qreal messagePixels = 11;
constexpr qreal dmsDigitPixels = 13;

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A symbol button that gives way to a small busy indicator, centred in its place, while its
// lookup runs (page 1).
QStackedWidget* buttonOrBusy(QToolButton*& button, const QString& name, const QString& symbol, const QString& tooltip,
                             QWidget* parent)
{
    auto* stack = new QStackedWidget(parent);
    button = new QToolButton(stack);
    button->setObjectName(name);
    button->setIcon(Symbols::icon(symbol));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    stack->addWidget(button);
    auto* busyPage = new QWidget(stack);
    auto* centred = new QHBoxLayout(busyPage);
    centred->setContentsMargins(0, 0, 0, 0);
    auto* busy = new BusyIndicator(QSize(22, 10), busyPage);
    busy->setObjectName(name + QStringLiteral("Busy"));
    centred->addWidget(busy, 0, Qt::AlignCenter);
    stack->addWidget(busyPage);
    stack->setFixedSize(button->sizeHint());
    return stack;
}

// An 11-point message line in a fixed colour (red for the entry, orange for lookups).
QLabel* messageLabel(const QString& name, QColor (*color)(const QPalette&), QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(TextStyles::system(messagePixels));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color(palette));
    label->setPalette(palette);
    label->hide();
    return label;
}

void showMessage(QLabel* label, const std::optional<QString>& text)
{
    label->setText(text.value_or(QString()));
    label->setVisible(text.has_value());
}

QLineEdit* roundedField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setClearButtonEnabled(false);
    return field;
}

} // namespace

LocationEditorView::LocationEditorView(const ClockViewModel& vm, const QString& title,
                                       const std::optional<Place>& initial, Save onSave, QWidget* parent)
    : LocationEditorView(DeviceState{[&vm] { return vm.deviceLocation(); }, [&vm] { return vm.locationAuthDenied(); }},
                         title, initial, std::move(onSave), parent)
{
}

LocationEditorView::LocationEditorView(DeviceState device, const QString& title, const std::optional<Place>& initial,
                                       Save onSave, QWidget* parent)
    : QDialog(parent)
    , m_device(std::move(device))
    , m_onSave(std::move(onSave))
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
#ifdef Q_OS_MACOS
    setWindowFlag(Qt::Sheet);
#endif
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(sheetWidth);

    if (initial)
        m_form.load(initial->name, initial->latitude, initial->longitude);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, sheetPadding);
    column->setSpacing(sectionSpacing);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("title"));
    heading->setFont(TextStyles::system(TextStyles::pixelSize(TextStyles::Style::title2), QFont::Bold));
    column->addWidget(heading);
    column->addWidget(makeFindSection());
    column->addWidget(divider(this));
    column->addWidget(makeFormSection());
    m_validationLabel = messageLabel(QStringLiteral("validationError"), NamedColors::systemRed, this);
    column->addWidget(m_validationLabel);
    column->addWidget(divider(this));
    column->addWidget(makeButtonRow());

    connectFormFields();
    showForm();
    showState();
    m_nameField->setFocus();
}

QWidget* LocationEditorView::makeFindSection()
{
    auto* section = new QWidget(this);
    auto* lines = new QVBoxLayout(section);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(findLineSpacing);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Find by name"), section), 0, Qt::AlignVCenter);
    m_searchField = roundedField(QStringLiteral("searchField"), section);
    m_searchField->setPlaceholderText(tr("e.g. Mirelow Observatory"));
    m_searchField->setMinimumWidth(searchFieldMinimumWidth);
    // Place names are not words to correct.
    m_searchField->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_searchField->installEventFilter(this);
    connect(m_searchField, &QLineEdit::textChanged, this, [this] { showState(); });
    row->addWidget(m_searchField, 1, Qt::AlignVCenter);

    m_searchButtonStack = buttonOrBusy(m_searchButton, QStringLiteral("searchButton"),
                                       QStringLiteral("magnifyingglass"), tr("Search"), section);
    connect(m_searchButton, &QToolButton::clicked, this, &LocationEditorView::search);
    row->addWidget(m_searchButtonStack, 0, Qt::AlignVCenter);
    m_locationButtonStack = buttonOrBusy(m_locationButton, QStringLiteral("locationButton"),
                                         QStringLiteral("location.fill"), tr("Use Current Location"), section);
    connect(m_locationButton, &QToolButton::clicked, this, &LocationEditorView::useCurrentLocation);
    row->addWidget(m_locationButtonStack, 0, Qt::AlignVCenter);
    lines->addLayout(row);

    m_searchErrorLabel = messageLabel(QStringLiteral("searchError"), NamedColors::systemOrange, section);
    lines->addWidget(m_searchErrorLabel);
    m_locationErrorLabel = messageLabel(QStringLiteral("locationError"), NamedColors::systemOrange, section);
    lines->addWidget(m_locationErrorLabel);

    //: Hint under the place search; %1 is the word for the computer (Mac, computer)
    auto* hint = new SecondaryLabel(tr("Fills in latitude and longitude. It's worth fine-tuning the exact spot "
                                       "afterward. The location arrow does the same from this %1's current location.")
                                        .arg(PlatformWords::device()),
                                    TextStyles::system(messagePixels), section);
    hint->setObjectName(QStringLiteral("findHint"));
    hint->setWordWrap(true);
    lines->addWidget(hint);
    return section;
}

QWidget* LocationEditorView::makeFormSection()
{
    auto* section = new QWidget(this);
    auto* rows = new QFormLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setVerticalSpacing(formRowSpacing);
    rows->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_nameField = roundedField(QStringLiteral("nameField"), section);
    m_nameField->setPlaceholderText(tr("e.g. Mirelow Observatory"));
    m_nameField->setMinimumWidth(nameFieldMinimumWidth);
    rows->addRow(tr("Name"), m_nameField);

    // A segmented control: one exclusive button per mode, in the modes' order.
    auto* modes = new QWidget(section);
    auto* modesRow = new QHBoxLayout(modes);
    modesRow->setContentsMargins(0, 0, 0, 0);
    modesRow->setSpacing(0);
    m_modeGroup = new QButtonGroup(modes);
    m_modeGroup->setExclusive(true);
    for (const CoordinateEntryMode mode : CoordinateEntryMode::allCases()) {
        auto* button = new QPushButton(mode.title(), modes);
        button->setObjectName(QStringLiteral("mode") + mode.rawValue());
        button->setCheckable(true);
        button->setAutoDefault(false);
        m_modeGroup->addButton(button, int(mode.value()));
        modesRow->addWidget(button);
    }
    modesRow->addStretch(1);
    rows->addRow(tr("Coordinate Format"), modes);

    m_latitudeStack = new QStackedWidget(section);
    m_latitudeStack->addWidget(
        makeDecimalField(m_latitudeField, tr("Decimal degrees (N positive)"), QStringLiteral("latitudeField")));
    m_latitudeStack->addWidget(makeDMSField<LatitudeHemisphere>(m_latDegreesField, m_latMinutesField, m_latSecondsField,
                                                                m_latHemisphereBox, QStringLiteral("lat")));
    rows->addRow(tr("Latitude"), m_latitudeStack);

    m_longitudeStack = new QStackedWidget(section);
    m_longitudeStack->addWidget(
        makeDecimalField(m_longitudeField, tr("Decimal degrees (E positive)"), QStringLiteral("longitudeField")));
    m_longitudeStack->addWidget(makeDMSField<LongitudeHemisphere>(
        m_lonDegreesField, m_lonMinutesField, m_lonSecondsField, m_lonHemisphereBox, QStringLiteral("lon")));
    rows->addRow(tr("Longitude"), m_longitudeStack);
    return section;
}

QWidget* LocationEditorView::makeDecimalField(QLineEdit*& field, const QString& placeholder, const QString& name)
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(decimalRowSpacing);
    field = roundedField(name, box);
    field->setPlaceholderText(placeholder);
    row->addWidget(field, 1);
    row->addWidget(new SecondaryLabel(QStringLiteral("°"), font(), box));
    return box;
}

template<typename Hemisphere>
QWidget* LocationEditorView::makeDMSField(QLineEdit*& degrees, QLineEdit*& minutes, QLineEdit*& seconds,
                                          QComboBox*& hemisphere, const QString& prefix)
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(dmsFieldSpacing);
    const QFont digits = TextStyles::monospaced(dmsDigitPixels);
    const auto add = [&](QLineEdit*& field, const QString& placeholder, int width, const QString& unit,
                         const QString& part) {
        field = roundedField(prefix + part, box);
        field->setPlaceholderText(placeholder);
        field->setFixedWidth(width);
        field->setFont(digits);
        row->addWidget(field);
        row->addWidget(new QLabel(unit, box));
    };
    //: Placeholder of the degrees field of a coordinate
    add(degrees, tr("deg"), degreesFieldWidth, QStringLiteral("°"), QStringLiteral("Degrees"));
    //: Placeholder of the minutes field of a coordinate
    add(minutes, tr("min"), minutesFieldWidth, QStringLiteral("'"), QStringLiteral("Minutes"));
    //: Placeholder of the seconds field of a coordinate
    add(seconds, tr("sec"), secondsFieldWidth, QStringLiteral("\""), QStringLiteral("Seconds"));
    hemisphere = new QComboBox(box);
    hemisphere->setObjectName(prefix + QStringLiteral("Hemisphere"));
    for (const Hemisphere h : Hemisphere::allCases())
        hemisphere->addItem(h.rawValue(), h.rawValue());
    hemisphere->setFixedWidth(hemispherePickerWidth);
    row->addWidget(hemisphere);
    row->addStretch(1);
    return box;
}

QWidget* LocationEditorView::makeButtonRow()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), box);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel, 0, Qt::AlignVCenter);
    m_saveButton = new QPushButton(tr("Save"), box);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    connect(m_saveButton, &QPushButton::clicked, this, &LocationEditorView::save);
    row->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    return box;
}

void LocationEditorView::connectFormFields()
{
    const auto bind = [this](QLineEdit* field, QString CoordinateForm::*text) {
        connect(field, &QLineEdit::textEdited, this, [this, text](const QString& typed) { m_form.*text = typed; });
    };
    bind(m_nameField, &CoordinateForm::name);
    bind(m_latitudeField, &CoordinateForm::latitudeText);
    bind(m_longitudeField, &CoordinateForm::longitudeText);
    bind(m_latDegreesField, &CoordinateForm::latDegreesText);
    bind(m_latMinutesField, &CoordinateForm::latMinutesText);
    bind(m_latSecondsField, &CoordinateForm::latSecondsText);
    bind(m_lonDegreesField, &CoordinateForm::lonDegreesText);
    bind(m_lonMinutesField, &CoordinateForm::lonMinutesText);
    bind(m_lonSecondsField, &CoordinateForm::lonSecondsText);
    connect(m_latHemisphereBox, &QComboBox::activated, this, [this] {
        if (const auto h = LatitudeHemisphere::fromRawValue(m_latHemisphereBox->currentData().toString()))
            m_form.latHemisphere = *h;
    });
    connect(m_lonHemisphereBox, &QComboBox::activated, this, [this] {
        if (const auto h = LongitudeHemisphere::fromRawValue(m_lonHemisphereBox->currentData().toString()))
            m_form.lonHemisphere = *h;
    });
    connect(m_modeGroup, &QButtonGroup::idClicked, this,
            [this](int id) { changeMode(CoordinateEntryMode(CoordinateEntryMode::Case(id))); });
}

void LocationEditorView::changeMode(CoordinateEntryMode mode)
{
    const CoordinateEntryMode old = m_form.mode;
    if (old == mode)
        return;
    m_form.mode = mode;
    m_form.modeChanged(old, mode);
    showForm();
}

void LocationEditorView::showForm()
{
    const auto put = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    put(m_nameField, m_form.name);
    put(m_latitudeField, m_form.latitudeText);
    put(m_longitudeField, m_form.longitudeText);
    put(m_latDegreesField, m_form.latDegreesText);
    put(m_latMinutesField, m_form.latMinutesText);
    put(m_latSecondsField, m_form.latSecondsText);
    put(m_lonDegreesField, m_form.lonDegreesText);
    put(m_lonMinutesField, m_form.lonMinutesText);
    put(m_lonSecondsField, m_form.lonSecondsText);
    m_latHemisphereBox->setCurrentIndex(m_latHemisphereBox->findData(m_form.latHemisphere.rawValue()));
    m_lonHemisphereBox->setCurrentIndex(m_lonHemisphereBox->findData(m_form.lonHemisphere.rawValue()));
    const int page = m_form.mode == CoordinateEntryMode::dms ? 1 : 0;
    m_latitudeStack->setCurrentIndex(page);
    m_longitudeStack->setCurrentIndex(page);
    if (QAbstractButton* button = m_modeGroup->button(int(m_form.mode.value())))
        button->setChecked(true);
    showSegments();
}

void LocationEditorView::showSegments()
{
    // Fusion draws a checked push button only a shade darker, which the dark look hides: the
    // chosen segment takes the selection colours.
    for (QAbstractButton* button : m_modeGroup->buttons()) {
        QPalette look = QApplication::palette(button);
        if (button->isChecked()) {
            look.setColor(QPalette::Button, look.color(QPalette::Highlight));
            look.setColor(QPalette::ButtonText, look.color(QPalette::HighlightedText));
        }
        button->setPalette(look);
    }
}

void LocationEditorView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        showSegments();
}

void LocationEditorView::showState()
{
    m_searchButtonStack->setCurrentIndex(m_isSearching ? 1 : 0);
    m_searchButton->setEnabled(!m_isSearching && !CoordinateForm::trimmedOfBlanks(m_searchField->text()).isEmpty());
    m_locationButtonStack->setCurrentIndex(m_isLocating ? 1 : 0);
    m_locationButton->setEnabled(!m_isLocating);
    showMessage(m_searchErrorLabel, m_searchError);
    showMessage(m_locationErrorLabel, m_locationError);
    showMessage(m_validationLabel, m_validationError);
    // The width is fixed; the height is exactly what the shown messages need. adjustSize() would
    // measure before the layout has seen a message come or go, leaving the sheet too tall and
    // the spare height spread between the form's rows, away from their labels.
    // The sections' sizes are cached by the sheet's layout until their own layouts have run.
    for (QWidget* part : findChildren<QWidget*>()) {
        if (part->layout()) {
            part->layout()->invalidate();
            part->updateGeometry();
        }
    }
    layout()->invalidate();
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(sheetWidth)
                                                 : layout()->totalSizeHint().height());
}

bool LocationEditorView::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the search field searches; it must not also press the default Save button.
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LocationEditorView::search()
{
    const QString query = CoordinateForm::trimmedOfBlanks(m_searchField->text());
    if (query.isEmpty() || m_isSearching)
        return;
    m_isSearching = true;
    m_searchError.reset();
    showState();
    // A sheet closed meanwhile drops the answer.
    FutureCallbacks::whenFinished(
        PlaceLookup::coordinate(query), this, [this, query](const QFuture<PlaceLookup::CoordinateResult>& finished) {
            // A cancelled lookup has no result and counts as a failure.
            const PlaceLookup::CoordinateResult result =
                finished.resultCount() > 0 ? finished.result() : GeocoderError::cancelled();
            if (const auto* found = std::get_if<std::optional<QGeoCoordinate>>(&result)) {
                finishSearch(query, *found, false);
                return;
            }
            // The sheet shows one advice for every failure; the reason goes to the log.
            qCWarning(lcGeocoder).noquote()
                << QStringLiteral("Place search failed: %1").arg(std::get<GeocoderError>(result).reason);
            finishSearch(query, std::nullopt, true);
        });
}

void LocationEditorView::finishSearch(const QString& query, const std::optional<QGeoCoordinate>& found, bool failed)
{
    if (failed) {
        m_searchError = searchFailedText();
    } else if (!found) {
        m_searchError = noMatchText();
    } else {
        m_form.fill(found->latitude(), found->longitude());
        m_form.name = CoordinateForm::nameFromSearch(query);
        showForm();
    }
    m_isSearching = false;
    showState();
}

void LocationEditorView::useCurrentLocation()
{
    if (m_isLocating)
        return;
    m_locationError.reset();
    const std::optional<QGeoCoordinate> position = m_device.location ? m_device.location() : std::nullopt;
    if (!position) {
        const bool denied = m_device.accessDenied && m_device.accessDenied();
        m_locationError = denied ? accessDeniedText() : noPositionText();
        showState();
        return;
    }
    m_isLocating = true;
    m_form.fill(position->latitude(), position->longitude());
    showForm();
    showState();
    FutureCallbacks::whenFinished(PlaceLookup::place(*position), this,
                                  [this](const QFuture<std::optional<PlaceLookup::Place>>& finished) {
                                      const auto place = finished.resultCount() > 0 ? finished.result() : std::nullopt;
                                      finishLocating(place ? place->name : std::nullopt);
                                  });
}

void LocationEditorView::finishLocating(const std::optional<QString>& name)
{
    if (name && !name->isEmpty()) {
        m_form.name = *name;
        showForm();
    }
    m_isLocating = false;
    showState();
}

void LocationEditorView::save()
{
    const CoordinateForm::Validation result = m_form.validated(CoordinateFormNameRule::required, false);
    showForm();
    if (const auto* error = std::get_if<CoordinateFormError>(&result)) {
        m_validationError = error->message();
        showState();
        return;
    }
    const auto& entry = std::get<CoordinateEntry>(result);
    const std::optional<QString> refused =
        m_onSave ? m_onSave(Place{entry.name, entry.latitude, entry.longitude}) : std::nullopt;
    if (refused) {
        m_validationError = refused;
        showState();
        return;
    }
    accept();
}

QString LocationEditorView::searchFailedText()
{
    return tr("Couldn't look up that place -- check the spelling or your network connection.");
}

QString LocationEditorView::noMatchText()
{
    return tr("No matching location found.");
}

QString LocationEditorView::accessDeniedText()
{
    if (PlatformWords::current() == PlatformWords::Desktop::mac)
        return tr("Location access was denied. Enable it in System Settings → Privacy & Security → Location Services.");
    return tr("Location access was denied. Enable it in your desktop's Settings → Privacy → Location Services.");
}

QString LocationEditorView::noPositionText()
{
    return tr("Couldn't determine your current location.");
}
