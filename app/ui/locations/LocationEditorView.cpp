/*
 * Runs the dialog in which a place's name and coordinates are typed, looked up or taken from the
 * device, then handed to its owner to store. m_form holds the entry: typing writes into it, while
 * conversions and lookups change it first and then call showForm() to copy it into the fields.
 * showState() draws everything else from the busy flags and optional messages, so a change to
 * those needs a call to it, directly or through formEdited(). Lookups finish later and report
 * through finishSearch() and finishLocating(). save() checks the form, calls the owner and acts on
 * its answer, which may also come afterwards through savedAs().
 */
#include "locations/LocationEditorView.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "appearance/NamedColors.h"
#include "async/FutureCallbacks.h"
#include "locations/DMSEntryNotes.h"
#include "places/PlaceLookup.h"
#include "widgets/BusyIndicator.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/Symbols.h"
#include "widgets/TextStyles.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>
#include <variant>

namespace {

// On Linux a screen reader takes a picker's name from the label it is labelled by, not from its
// accessible name (Qt reports its value there), and Qt finds such a label only among the picker's
// siblings: a hidden one carries the name.
void labelForScreenReaders(QWidget* picker)
{
    // The name and parent are copied as they are now, so the picker must already have its
    // accessible name and its final parent.
    auto* label = new QLabel(picker->accessibleName(), picker->parentWidget());
    label->setBuddy(picker);
    label->hide();
}

// With 24 of padding on both sides, 440 leaves 392 pixels for the contents. Wider fields have to
// fit in that, because the sheet's width is fixed.
constexpr int sheetWidth = 440;
constexpr int sheetPadding = 24;
constexpr int sectionSpacing = 20;
constexpr int findLineSpacing = 6;
constexpr int formRowSpacing = 12;
constexpr int searchFieldMinimumWidth = 200;
constexpr int nameFieldMinimumWidth = 220;
constexpr int decimalRowSpacing = 4;
constexpr int dmsFieldSpacing = 3;
// The three fields and the picker take 50 + 40 + 72 + 56 = 218 pixels before unit signs and gaps,
// and they share the row with its label.
constexpr int degreesFieldWidth = 50;
constexpr int minutesFieldWidth = 40;
constexpr int secondsFieldWidth = 72;
constexpr int hemispherePickerWidth = 56;
// Serves both as the labels' font size and as the measure for the room messageBlock() keeps free,
// so the two stay in step.
constexpr qreal messagePixels = 11;
constexpr qreal dmsDigitPixels = 13;
// Lines kept free for the messages under the find row and under the form, so that a message
// coming or going moves nothing.
constexpr int findMessageLines = 2;
// Carried readings for both coordinates take two lines, which leaves one for a short validation
// message.
constexpr int formMessageLines = 3;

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
    // Page 0 is the button and page 1 the busy indicator; showState() switches by these numbers.
    // The button is handed back through the reference, so callers can connect it only after this
    // returns.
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
    // The stack is pinned to the button's size, so swapping pages does not shift the rest of the
    // row.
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
    // Starts hidden, and showMessage() reveals it when there is text.
    label->hide();
    return label;
}

// A column holding message lines, always as tall as `lines` lines of them.
QWidget* messageBlock(const QString& name, int lines, const QList<QLabel*>& labels, QWidget* parent)
{
    auto* block = new QWidget(parent);
    block->setObjectName(name);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (QLabel* label : labels) {
        // The labels are created under another parent; from here on the block owns them.
        label->setParent(block);
        column->addWidget(label);
    }
    // Takes up the unused height, so that a single message sits at the top of the block.
    column->addStretch(1);
    // A minimum and not a fixed height: text that wraps onto more lines than were reserved can
    // still be read in full, and showState() then lets the sheet grow.
    block->setMinimumHeight(QFontMetrics(TextStyles::system(messagePixels)).lineSpacing() * lines);
    return block;
}

// Visibility follows whether a text is present, not whether it has characters: an empty string
// would leave a blank label showing. Callers turn "nothing to say" into nullopt.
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

// The two callbacks hold `vm` by reference and run when the location button is pressed, so the
// view model must outlive the dialog.
LocationEditorView::LocationEditorView(const ClockViewModel& vm, const QString& title,
                                       const std::optional<Place>& initial, Save onSave, QWidget* parent)
    : LocationEditorView(DeviceState{[&vm] { return vm.deviceLocation(); }, [&vm] { return vm.locationAuthDenied(); }},
                         title, initial, std::move(onSave), parent)
{
}

// The order matters: the form is loaded, every widget built, the fields connected, and only then
// are showForm() and showState() called, since both touch widgets from all the sections. The
// search field is connected while it is built, so nothing may set its text before the constructor
// is through.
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
    // The dialog deletes itself once closed, so it has to be created with new, and a plain pointer
    // to it dangles after accept() or reject().
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(sheetWidth);

    // Without an initial place the form keeps its own defaults.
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
    // Under the form: the readings a carried-over entry will be saved as, the rules' message in
    // red, and after a save under another name, that name.
    m_readingLabel = new SecondaryLabel(QString(), TextStyles::system(messagePixels), this);
    m_readingLabel->setObjectName(QStringLiteral("dmsReading"));
    m_readingLabel->setWordWrap(true);
    m_readingLabel->setToolTip(tr("Minutes and seconds of 60 or more carry over into the next minute or degree."));
    m_readingLabel->hide();
    m_validationLabel = messageLabel(QStringLiteral("validationError"), NamedColors::systemRed, this);
    m_savedLabel = new QLabel(this);
    m_savedLabel->setObjectName(QStringLiteral("savedName"));
    m_savedLabel->setWordWrap(true);
    // An explicit hide() keeps the label hidden when the dialog itself is shown.
    // isShowingSavedName() reads this flag as the dialog's state, so showing the label by accident
    // would turn Save into a close button.
    m_savedLabel->hide();
    column->addWidget(messageBlock(QStringLiteral("formMessages"), formMessageLines,
                                   {m_readingLabel, m_validationLabel, m_savedLabel}, this));
    column->addWidget(divider(this));
    column->addWidget(makeButtonRow());

    connectFormFields();
    setTabOrder();
    // Also styles the segments, so it must come before the mode bar is measured below.
    showForm();
    // The styled segments measure a little differently chosen and not: the control keeps one
    // height, so switching formats moves nothing.
    m_modeBar->setFixedHeight(m_modeBar->sizeHint().height() + 2);
    showState();
    m_nameField->setFocus();
}

QWidget* LocationEditorView::makeFindSection()
{
    auto* section = new QWidget(this);
    // Kept so that savedAs() can disable the whole section with one call.
    m_findSection = section;
    auto* lines = new QVBoxLayout(section);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(findLineSpacing);

    auto* row = new QHBoxLayout;
    auto* findLabel = new QLabel(tr("Find by name"), section);
    row->addWidget(findLabel, 0, Qt::AlignVCenter);
    m_searchField = roundedField(QStringLiteral("searchField"), section);
    findLabel->setBuddy(m_searchField);
    m_searchField->setPlaceholderText(tr("e.g. Mirelow Observatory"));
    m_searchField->setMinimumWidth(searchFieldMinimumWidth);
    // Place names are not words to correct.
    m_searchField->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_searchField->installEventFilter(this);
    // textChanged also reports text set by code, unlike textEdited, so the Search button's enabled
    // state follows the field however its text changes.
    connect(m_searchField, &QLineEdit::textChanged, this, [this] { showState(); });
    row->addWidget(m_searchField, 1, Qt::AlignVCenter);

    m_searchButtonStack =
        buttonOrBusy(m_searchButton, QStringLiteral("searchButton"), QStringLiteral("search"), tr("Search"), section);
    connect(m_searchButton, &QToolButton::clicked, this, &LocationEditorView::search);
    row->addWidget(m_searchButtonStack, 0, Qt::AlignVCenter);
    m_locationButtonStack = buttonOrBusy(m_locationButton, QStringLiteral("locationButton"),
                                         QStringLiteral("device-location-active"), tr("Use Current Location"), section);
    connect(m_locationButton, &QToolButton::clicked, this, &LocationEditorView::useCurrentLocation);
    row->addWidget(m_locationButtonStack, 0, Qt::AlignVCenter);
    lines->addLayout(row);

    m_searchErrorLabel = messageLabel(QStringLiteral("searchError"), NamedColors::systemOrange, section);
    m_locationErrorLabel = messageLabel(QStringLiteral("locationError"), NamedColors::systemOrange, section);
    lines->addWidget(messageBlock(QStringLiteral("findMessages"), findMessageLines,
                                  {m_searchErrorLabel, m_locationErrorLabel}, section));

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
    m_formSection = section;
    auto* rows = new QFormLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setVerticalSpacing(formRowSpacing);
    rows->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_nameField = roundedField(QStringLiteral("nameField"), section);
    m_nameField->setPlaceholderText(tr("e.g. Mirelow Observatory"));
    m_nameField->setMinimumWidth(nameFieldMinimumWidth);
    rows->addRow(tr("Name"), m_nameField);

    // A segmented control: one control with a segment per mode, in the modes' order; the arrow
    // keys move between them.
    m_modeBar = new QTabBar(section);
    m_modeBar->setObjectName(QStringLiteral("coordinateFormat"));
    m_modeBar->setDrawBase(false);
    m_modeBar->setExpanding(false);
    m_modeBar->setUsesScrollButtons(false); // two segments always fit
    m_modeBar->setFocusPolicy(Qt::StrongFocus);
    // Each tab carries its mode's value as data. Changing and showing the mode both go through
    // that value, so neither depends on a tab's position.
    for (const CoordinateEntryMode mode : CoordinateEntryMode::allCases())
        m_modeBar->setTabData(m_modeBar->addTab(mode.title()), int(mode.value()));
    // The wrapper and its stretch keep the bar at its natural width at the start of the row, where
    // the form layout would otherwise widen it.
    auto* modes = new QWidget(section);
    auto* modesRow = new QHBoxLayout(modes);
    modesRow->setContentsMargins(0, 0, 0, 0);
    m_modeBar->setParent(modes);
    modesRow->addWidget(m_modeBar);
    modesRow->addStretch(1);
    auto* modeLabel = new QLabel(tr("Coordinate Format"), section);
    modeLabel->setBuddy(m_modeBar);
    m_modeBar->setAccessibleName(modeLabel->text());
    rows->addRow(modeLabel, modes);

    // Page 0 is the decimal field and page 1 the degrees, minutes and seconds. showForm() selects
    // by these numbers in both stacks, so the order of the two addWidget() calls has to be the
    // same for latitude and longitude.
    m_latitudeStack = new QStackedWidget(section);
    m_latitudeStack->addWidget(
        makeDecimalField(m_latitudeField, tr("Decimal degrees (N positive)"), QStringLiteral("latitudeField")));
    m_latitudeStack->addWidget(makeDMSField<LatitudeHemisphere>(m_latDegreesField, m_latMinutesField, m_latSecondsField,
                                                                m_latHemisphereBox, QStringLiteral("lat")));
    m_latitudeLabel = new QLabel(tr("Latitude"), section);
    rows->addRow(m_latitudeLabel, m_latitudeStack);

    m_longitudeStack = new QStackedWidget(section);
    m_longitudeStack->addWidget(
        makeDecimalField(m_longitudeField, tr("Decimal degrees (E positive)"), QStringLiteral("longitudeField")));
    m_longitudeStack->addWidget(makeDMSField<LongitudeHemisphere>(
        m_lonDegreesField, m_lonMinutesField, m_lonSecondsField, m_lonHemisphereBox, QStringLiteral("lon")));
    m_longitudeLabel = new QLabel(tr("Longitude"), section);
    rows->addRow(m_longitudeLabel, m_longitudeStack);

    // Screen readers name each field by its row's label; the fields of a row say which part they are.
    m_latitudeField->setAccessibleName(m_latitudeLabel->text());
    m_longitudeField->setAccessibleName(m_longitudeLabel->text());
    // The placeholders are the same for both coordinates, so each part's name has to say which
    // coordinate it belongs to.
    const struct {
        QWidget* field;
        QString name;
    } parts[] = {
        {m_latDegreesField, tr("Latitude degrees")},  {m_latMinutesField, tr("Latitude minutes")},
        {m_latSecondsField, tr("Latitude seconds")},  {m_latHemisphereBox, tr("Latitude hemisphere")},
        {m_lonDegreesField, tr("Longitude degrees")}, {m_lonMinutesField, tr("Longitude minutes")},
        {m_lonSecondsField, tr("Longitude seconds")}, {m_lonHemisphereBox, tr("Longitude hemisphere")},
    };
    for (const auto& part : parts)
        part.field->setAccessibleName(part.name);
    // Comes last because labelForScreenReaders() copies the accessible name and the parent, and
    // the mode bar was moved into its wrapper above. The casts give the list one element type.
    for (QWidget* picker : {static_cast<QWidget*>(m_modeBar), static_cast<QWidget*>(m_latHemisphereBox),
                            static_cast<QWidget*>(m_lonHemisphereBox)})
        labelForScreenReaders(picker);
    return section;
}

// Creates the field and hands it back through `field`. The box starts as a child of the dialog and
// passes to the stack it is added to.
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

// One template builds both coordinates' rows; the hemisphere type supplies the picker's choices.
// Object names are joined from `prefix` and the part, so "lat" gives latDegrees, latMinutes,
// latSeconds and latHemisphere.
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
    // The raw value is stored as item data as well as shown. connectFormFields() turns that data
    // back into a hemisphere and showForm() finds the item by it, so the visible text could change
    // without touching either.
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
    m_cancelButton = new QPushButton(tr("Cancel"), box);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A push button in a dialog is auto-default and would become the default when focused.
    // Switching that off leaves Save as the button that Return presses.
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(m_cancelButton, 0, Qt::AlignVCenter);
    m_saveButton = new QPushButton(tr("Save"), box);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    // The button has two roles: it saves while the entry is open, and closes the dialog once
    // savedAs() has shown the stored name. Checking at each click avoids reconnecting the signal.
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        if (isShowingSavedName())
            accept();
        else
            save();
    });
    row->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    return box;
}

// Carries the user's input into m_form. It listens to textEdited and activated, which are not
// emitted for changes made by code, so showForm() can fill the widgets without its writes coming
// back as edits.
void LocationEditorView::connectFormFields()
{
    // Ties a field to one text of the form through a pointer to member, so a new text field needs
    // just one more bind() line here and one put() in showForm().
    const auto bind = [this](QLineEdit* field, QString CoordinateForm::*text) {
        connect(field, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
            m_form.*text = typed;
            formEdited();
        });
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
    // Data that names no hemisphere leaves the form's value as it was.
    connect(m_latHemisphereBox, &QComboBox::activated, this, [this] {
        if (const auto h = LatitudeHemisphere::fromRawValue(m_latHemisphereBox->currentData().toString()))
            m_form.latHemisphere = *h;
        formEdited();
    });
    connect(m_lonHemisphereBox, &QComboBox::activated, this, [this] {
        if (const auto h = LongitudeHemisphere::fromRawValue(m_lonHemisphereBox->currentData().toString()))
            m_form.lonHemisphere = *h;
        formEdited();
    });
    // Connected after the tabs were added, since adding the first one already emits
    // currentChanged. The index is -1 when a bar has no current tab.
    connect(m_modeBar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            changeMode(CoordinateEntryMode(CoordinateEntryMode::Case(m_modeBar->tabData(index).toInt())));
    });
}

// This member hides QWidget's static function of the same name, hence the qualified call below.
void LocationEditorView::setTabOrder()
{
    // Reading order; the fields of the representation not shown are hidden and so skipped.
    const QList<QWidget*> order{
        m_searchField,    m_searchButton,    m_locationButton,  m_nameField,       m_modeBar,
        m_latitudeField,  m_latDegreesField, m_latMinutesField, m_latSecondsField, m_latHemisphereBox,
        m_longitudeField, m_lonDegreesField, m_lonMinutesField, m_lonSecondsField, m_lonHemisphereBox,
        m_cancelButton,   m_saveButton,
    };
    // Each call links one pair, so the chain must be made from front to back: 17 widgets take 16
    // calls, starting with the search field and its button.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Leaves early when the mode is already set, so the form is not asked to convert its texts again.
// Otherwise the form is told of both modes before showForm() copies the resulting texts and
// switches the pages.
void LocationEditorView::changeMode(CoordinateEntryMode mode)
{
    const CoordinateEntryMode old = m_form.mode;
    if (old == mode)
        return;
    m_form.mode = mode;
    m_form.modeChanged(old, mode);
    showForm();
    formEdited();
}

// Returns the message for the first problem, or nullopt when the entry can be saved. A missing
// name comes first, then an unreadable part in the DMS mode, then the remaining rules. `field` may
// be null; formEdited() passes none because it only compares messages.
std::optional<QString> LocationEditorView::formProblem(QWidget** field) const
{
    // validated() runs on a copy, so checking while the user types leaves the real form as it is.
    // Only save() validates m_form itself.
    CoordinateForm trial = m_form;
    const CoordinateForm::Validation result = trial.validated(CoordinateFormNameRule::required, false);
    const auto* error = std::get_if<CoordinateFormError>(&result);
    if (error && error->value() == CoordinateFormError::missingName) {
        if (field)
            *field = m_nameField;
        return error->message();
    }
    // The rules would fall back on the decimal texts of an earlier conversion for a DMS entry they
    // cannot read, saving a place the user no longer sees: the unreadable field is named instead.
    if (m_form.mode == CoordinateEntryMode::dms) {
        if (const auto unreadable = DMSEntryNotes::firstUnreadable(m_form)) {
            if (field) {
                using F = DMSEntryNotes::Field;
                // Maps the reported part to its widget, so that save() can move the focus there.
                const std::pair<F, QLineEdit*> fields[] = {
                    {F::latDegrees, m_latDegreesField}, {F::latMinutes, m_latMinutesField},
                    {F::latSeconds, m_latSecondsField}, {F::lonDegrees, m_lonDegreesField},
                    {F::lonMinutes, m_lonMinutesField}, {F::lonSeconds, m_lonSecondsField},
                };
                for (const auto& [which, widget] : fields)
                    if (which == unreadable->field)
                        *field = widget;
            }
            return unreadable->message;
        }
    }
    if (!error)
        return std::nullopt;
    if (field)
        *field = error->value() == CoordinateFormError::badLongitude ? m_longitudeField : m_latitudeField;
    return error->message();
}

// Runs after each change to the form. A message from a failed check goes away as soon as the
// form's problem is a different one or none: after "missing name", typing a name clears it. The
// next problem is not announced until Save is pressed again. A refusal by the owner is left
// standing, because formProblem() cannot tell whether it still applies.
void LocationEditorView::formEdited()
{
    if (m_validationError && m_validationErrorIsTheForms && formProblem() != m_validationError) {
        m_validationError.reset();
        m_validationErrorIsTheForms = false;
    }
    showState();
}

void LocationEditorView::showForm()
{
    // Writes only texts that differ: setText() moves the cursor to the end and clears the
    // selection and undo history, which would disturb a field the user is working in.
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
    for (int i = 0; i < m_modeBar->count(); ++i) {
        if (m_modeBar->tabData(i).toInt() == int(m_form.mode.value()) && m_modeBar->currentIndex() != i) {
            // The bar is following the form here. Unblocked, the change would call changeMode() in
            // the middle of this refresh.
            const QSignalBlocker quiet(m_modeBar);
            m_modeBar->setCurrentIndex(i);
        }
    }
    // The row's label leads to the field where its entry starts.
    const bool dms = m_form.mode == CoordinateEntryMode::dms;
    m_latitudeLabel->setBuddy(dms ? m_latDegreesField : m_latitudeField);
    m_longitudeLabel->setBuddy(dms ? m_lonDegreesField : m_longitudeField);
    showSegments();
}

void LocationEditorView::showSegments()
{
    // Fusion draws the chosen tab only a shade lighter, which the dark look hides: the chosen
    // segment takes the selection colours, the others the button's.
    const QPalette look = QApplication::palette(m_modeBar);
    m_modeBar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 14px; border: 1px solid %1; background: %2; "
                                            "color: %3; } QTabBar::tab:selected { background: %4; color: %5; } "
                                            "QTabBar::tab:focus { border: 2px solid %4; }")
                                 .arg(look.color(QPalette::Mid).name(), look.color(QPalette::Button).name(),
                                      look.color(QPalette::ButtonText).name(), look.color(QPalette::Highlight).name(),
                                      look.color(QPalette::HighlightedText).name()));
}

// Reacts to a change of the application's palette, such as a switch between light and dark.
void LocationEditorView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        showSegments();
}

// Draws the busy pages, button states, messages and sheet height from the members alone. It
// changes none of the entry, so it can be called again at any time once the constructor has built
// the widgets.
void LocationEditorView::showState()
{
    m_searchButtonStack->setCurrentIndex(m_isSearching ? 1 : 0);
    // A search needs some text besides blanks and no other search running. search() repeats both
    // tests because Return reaches it without going through this button.
    m_searchButton->setEnabled(!m_isSearching && !CoordinateForm::trimmedOfBlanks(m_searchField->text()).isEmpty());
    m_locationButtonStack->setCurrentIndex(m_isLocating ? 1 : 0);
    m_locationButton->setEnabled(!m_isLocating);
    showMessage(m_searchErrorLabel, m_searchError);
    showMessage(m_locationErrorLabel, m_locationError);
    showMessage(m_validationLabel, m_validationError);
    // Readings appear only for a DMS entry still being edited; after a save under another name the
    // block shows that name instead.
    const QString readings = m_form.mode == CoordinateEntryMode::dms && !isShowingSavedName()
        ? DMSEntryNotes::carriedReadings(m_form)
        : QString();
    showMessage(m_readingLabel, readings.isEmpty() ? std::nullopt : std::optional(readings));
    // The width is fixed and the messages have lines kept free for them, so the sheet keeps its
    // height; only messages longer than that room (two lookup failures at once) make it grow.
    // adjustSize() would measure before the layout has seen a message come or go, leaving the
    // sheet too tall and the spare height spread between the form's rows, away from their labels.
    // The sections' sizes are cached by the sheet's layout until their own layouts have run.
    for (QWidget* part : findChildren<QWidget*>()) {
        if (part->layout()) {
            part->layout()->invalidate();
            part->updateGeometry();
        }
    }
    layout()->invalidate();
    layout()->activate();
    // Wrapped labels get taller as they get narrower, so the height is asked for at the sheet's
    // fixed width where the layout supports it.
    const int needed =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(sheetWidth) : layout()->totalSizeHint().height();
    // The height only grows. If a message needs 540 pixels and 500 would do once it is gone, the
    // sheet stays at 540 and does not jump back.
    if (needed > m_sheetHeight) {
        m_sheetHeight = needed;
        setFixedHeight(needed);
    }
}

bool LocationEditorView::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the search field searches; it must not also press the default Save button.
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers both the main Return key and the keypad's Enter. The key is consumed even when
        // search() finds nothing to do, so a blank field does not trigger Save either.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts a lookup and returns at once; the answer arrives in the callback. While one search runs,
// further calls are ignored, so answers cannot overtake each other.
void LocationEditorView::search()
{
    // The callback keeps its own copy, since the field can be edited while the lookup runs and the
    // name must come from the text that was searched.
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
            // An empty optional is a successful lookup without a match. It goes the same way as a
            // found coordinate, and finishSearch() tells the two apart.
            if (const auto* found = std::get_if<std::optional<QGeoCoordinate>>(&result)) {
                finishSearch(query, *found, std::nullopt);
                return;
            }
            // The sheet tells a service that failed from one that could not be reached; the
            // details go to the log.
            const auto& error = std::get<GeocoderError>(result);
            qCWarning(lcGeocoder).noquote() << QStringLiteral("Place search failed: %1").arg(error.reason);
            finishSearch(query, std::nullopt,
                         error.kind == GeocoderError::Kind::serviceFailed ? serviceFailedText() : searchFailedText());
        });
}

// Takes one of three results: a failure, no match or a coordinate. The first two set a message and
// leave the entry untouched. A coordinate replaces both the position and the name, including a
// name typed earlier.
void LocationEditorView::finishSearch(const QString& query, const std::optional<QGeoCoordinate>& found,
                                      const std::optional<QString>& failure)
{
    if (failure) {
        m_searchError = failure;
    } else if (!found) {
        m_searchError = noMatchText();
    } else {
        m_form.fill(found->latitude(), found->longitude());
        m_form.name = CoordinateForm::nameFromSearch(query);
        showForm();
    }
    // Cleared before formEdited(), whose showState() then brings the button back. formEdited() is
    // used because the new coordinates may have settled a validation message.
    m_isSearching = false;
    formEdited();
}

// Works in two steps: the position is filled in at once from the device, then a lookup is started
// for its name. The coordinates are therefore usable even if that lookup fails.
void LocationEditorView::useCurrentLocation()
{
    if (m_isLocating)
        return;
    m_locationError.reset();
    // Either device callback may be unset: a missing location counts as no position, and a missing
    // access check as not denied.
    const std::optional<QGeoCoordinate> position = m_device.location ? m_device.location() : std::nullopt;
    if (!position) {
        const bool denied = m_device.accessDenied && m_device.accessDenied();
        m_locationError = denied ? accessDeniedText() : noPositionText();
        showState();
        return;
    }
    // Set before the lookup starts, since finishLocating() is what clears it and must run after
    // this line.
    m_isLocating = true;
    m_form.fill(position->latitude(), position->longitude());
    showForm();
    formEdited();
    FutureCallbacks::whenFinished(PlaceLookup::place(*position), this,
                                  [this](const QFuture<std::optional<PlaceLookup::Place>>& finished) {
                                      // A cancelled lookup holds no result to read, so it is
                                      // treated as a place without a name.
                                      const auto place = finished.resultCount() > 0 ? finished.result() : std::nullopt;
                                      finishLocating(place ? place->name : std::nullopt);
                                  });
}

// Without a usable name the one already in the form stays, and no error is shown, since the
// position was filled in before.
void LocationEditorView::finishLocating(const std::optional<QString>& name)
{
    if (name && !name->isEmpty()) {
        m_form.name = *name;
        showForm();
    }
    m_isLocating = false;
    formEdited();
}

// Checks the form, then passes the entry to the owner. A problem found here keeps the owner from
// being called, shows its message and focuses the field concerned.
void LocationEditorView::save()
{
    QWidget* culprit = nullptr;
    if (const std::optional<QString> problem = formProblem(&culprit)) {
        m_validationError = problem;
        m_validationErrorIsTheForms = true;
        showState();
        if (culprit)
            culprit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Takes the same arguments as the check in formProblem(), so a form that passed there yields
    // an entry here. If the two calls drifted apart, std::get below could throw.
    const CoordinateForm::Validation result = m_form.validated(CoordinateFormNameRule::required, false);
    showForm();
    const auto& entry = std::get<CoordinateEntry>(result);
    // Remembered before the owner is called, because savedAs() compares the stored name with it,
    // possibly long after this function has returned.
    m_enteredName = entry.name;
    // With no callback set, the entry counts as stored under its own name, and the dialog closes.
    const SaveOutcome outcome =
        m_onSave ? m_onSave(Place{entry.name, entry.latitude, entry.longitude}) : SaveOutcome(Stored{entry.name});
    if (const auto* refused = std::get_if<Refused>(&outcome)) {
        m_validationError = refused->message;
        // Marks the message as the owner's, so that formEdited() does not clear it when the user
        // types.
        m_validationErrorIsTheForms = false;
        showState();
    } else if (const auto* stored = std::get_if<Stored>(&outcome)) {
        savedAs(stored->name);
    }
    // Asking: the sheet waits, under the owner's question, for savedAs() or resumeEditing().
}

// Called by save() when the owner stores the place at once, or by the owner once its question is
// answered. Typing "Home" and getting "Home" back closes the dialog; getting "Home 2" back keeps
// it open to show the difference.
void LocationEditorView::savedAs(const QString& storedName)
{
    if (storedName == m_enteredName) {
        accept();
        return;
    }
    // Saved, but not under the name typed: the sheet says so and waits for the user to close it.
    m_validationError.reset();
    m_savedLabel->setText(savedAsText(storedName, m_enteredName));
    // Showing this label is what switches the dialog into its final state, so it comes before
    // showState(), which then drops the carried readings.
    m_savedLabel->show();
    m_findSection->setEnabled(false);
    m_formSection->setEnabled(false);
    // The place is already stored, so there is nothing left to cancel.
    m_cancelButton->hide();
    m_saveButton->setText(tr("Done"));
    m_saveButton->setFocus(Qt::OtherFocusReason);
    showState();
}

// For an owner whose question ended without a save. The form and its controls were left as they
// were, so only the focus has to return, to the name.
void LocationEditorView::resumeEditing()
{
    m_nameField->setFocus(Qt::OtherFocusReason);
}

// isHidden() tells whether the label itself was hidden, whereas isVisible() would also be false
// while the dialog is not on screen, as during the constructor's showState().
bool LocationEditorView::isShowingSavedName() const
{
    return !m_savedLabel->isHidden();
}

// Used for each kind of lookup error other than serviceFailed.
QString LocationEditorView::searchFailedText()
{
    return tr("Couldn't look up that place — check the spelling or your network connection.");
}

QString LocationEditorView::serviceFailedText()
{
    return tr("The place search service failed to answer. Try again later.");
}

// Both names go into one arg() call, which replaces the markers together; with two calls, a "%2"
// inside the stored name would itself be replaced.
QString LocationEditorView::savedAsText(const QString& storedName, const QString& enteredName)
{
    //: %1 is the name the place was saved under, %2 the name typed, which another place has
    return tr("Saved as “%1”: another location is already named “%2”.").arg(storedName, enteredName);
}

QString LocationEditorView::noMatchText()
{
    return tr("No matching location found.");
}

// The path to the setting differs by desktop, so the Mac gets its own sentence and other systems
// share a general one.
QString LocationEditorView::accessDeniedText()
{
    if (PlatformWords::current() == PlatformWords::Desktop::mac)
        return tr("Location access was denied. Enable it in System Settings → Privacy & Security → Location Services.");
    return tr("Location access was denied. Enable it in your desktop's Settings → Privacy → Location Services.");
}

// Shown when there is no position and access was not reported as denied.
QString LocationEditorView::noPositionText()
{
    return tr("Couldn't determine your current location.");
}
