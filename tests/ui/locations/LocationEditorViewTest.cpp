// The location editor driven as a user drives it: typing, clicking, the keyboard; place searches
// and names answered by a geocoder on loopback.

#include "locations/LocationEditorView.h"

#include "appearance/AppearancePalettes.h"
#include "appearance/NamedColors.h"
#include "coordinates/CoordinateFormError.h"
#include "locations/RecentsView.h"
#include "places/NominatimGeocoder.h"
#include "places/PlaceLookup.h"
#include "places/RequestPacer.h"
#include "widgets/BusyIndicator.h"

#include "LoopbackHttpServer.h"
#include "Screenshot.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtCore/QUrlQuery>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

namespace {

// A place search is answered with an array of matches, so this holds one match inside brackets,
// while the reverse lookup below is answered with a single object.
const QByteArray fargo = R"([{"place_id":1,"lat":"46.877186","lon":"-96.789803","name":"Fargo"}])";
// The object's own name is "Broadway 1" but its address lies in the city "Fargo". The device
// position test expects "Fargo" in the name field, so the two must stay different for it to prove
// that the city is used.
const QByteArray fargoStreet =
    R"({"place_id":2,"lat":"46.8772","lon":"-96.7898","name":"Broadway 1","address":{"road":"Broadway","city":"Fargo"}})";

// Gives each test a loopback server, a geocoder that points at it and an owner that records what
// the sheet hands over. A test sets the owner's and the device's answers in the members below,
// calls open(), and then reaches widgets by object name, so renaming a widget in the editor breaks
// the tests here.
class LocationEditorViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
        // server. TearDown still runs then, with editor null.
        ASSERT_TRUE(server.listen());
        NominatimGeocoder::Settings settings;
        settings.endpoint = server.url(QStringLiteral("/"));
        settings.timeoutMs = 2000;
        // The geocoder is set for the whole program, not for one editor. It has to be in place
        // before a sheet starts a lookup, and TearDown takes it out again because the server it
        // points at dies with this fixture.
        PlaceLookup::setGeocoder(std::make_shared<NominatimGeocoder>(settings, unpaced));
    }
    void TearDown() override
    {
        // Null if the sheet has already closed and gone, and then delete does nothing. The sheet
        // has to go while the fixture still lives, because its callbacks read the fixture's
        // members.
        delete editor;
        PlaceLookup::setGeocoder(nullptr);
    }

    // Shows a new sheet, blank or filled from `initial`. It does not remove an earlier one: the
    // pointer is simply overwritten, so tests that open several sheets delete each before the
    // next.
    LocationEditorView& open(const std::optional<Place>& initial = std::nullopt)
    {
        editor = new LocationEditorView(
            LocationEditorView::DeviceState{[this] { return devicePosition; }, [this] { return accessDenied; }},
            QStringLiteral("Add Location"), initial, [this](const Place& place) -> LocationEditorView::SaveOutcome {
                // Recorded before the refusal is looked at, so `saved` counts the attempts that
                // reached the owner. A refused save therefore still leaves one entry.
                saved.append(place);
                if (refusal)
                    return LocationEditorView::Refused{*refusal};
                // Without a storedName the owner reports the entered name back and the sheet can
                // close. A different name makes the sheet stay open to show it.
                return LocationEditorView::Stored{storedName.value_or(place.name)};
            });
        editor->show();
        return *editor;
    }

    // Finds a descendant of the sheet by type and object name. ASSERT cannot be used in a function
    // that returns a value, so a missing widget is recorded as a failure with its name and null is
    // returned.
    template<typename W>
    W* child(const char* name) const
    {
        W* widget = editor->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    QString text(const char* name) const { return field(name)->text(); }
    // Sends a key event per character, as a keyboard does, and adds to the text already in the
    // field. Use retype() to replace it.
    void type(const char* name, const QString& text) const { QTest::keyClicks(field(name), text); }
    // Empties the field with keys before typing. With an empty `text` it just clears the field,
    // which the unreadable DMS test uses for the longitude's degrees.
    void retype(const char* name, const QString& text) const
    {
        field(name)->selectAll();
        QTest::keyClick(field(name), Qt::Key_Backspace);
        type(name, text);
    }
    // Looks for a QAbstractButton so that it serves both the push buttons and the tool buttons.
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Clicks the coordinate format's segment for `mode`.
    void choose(CoordinateEntryMode mode) const
    {
        auto* segments = child<QTabBar>("coordinateFormat");
        // Segments are matched by their visible title, so their order does not matter here. A
        // title that matches none clicks nothing, and only the test's later checks would notice.
        for (int i = 0; i < segments->count(); ++i)
            if (segments->tabText(i) == mode.title())
                QTest::mouseClick(segments, Qt::LeftButton, {}, segments->tabRect(i).center());
    }
    // What the user can read in a message label: text left in a hidden label counts as no message.
    // Since isVisible() is false inside a window that is not shown, this works only after open().
    QString message(const char* name) const
    {
        const QLabel* label = child<QLabel>(name);
        return label->isVisible() ? label->text() : QString();
    }

    LoopbackHttpServer server;
    RequestPacer unpaced{0};
    // Turns null by itself when the sheet is destroyed, which is how the tests see that a sheet
    // has closed and gone.
    QPointer<LocationEditorView> editor;
    // Empty means that the device has no position to give; accessDenied then decides which
    // explanation is expected.
    std::optional<QGeoCoordinate> devicePosition;
    bool accessDenied = false;
    // When set, the owner turns down each save with this text.
    std::optional<QString> refusal;
    std::optional<QString> storedName; // the owner's name for the place, when not the one entered
    QList<Place> saved;
};

// Both coordinates are valid, so the missing name is the one thing left to complain about.
TEST_F(LocationEditorViewTest, savingWithoutANameShowsTheFormsMessageInRedAndDoesNotSave)
{
    open();
    type("latitudeField", QStringLiteral("46.8721"));
    type("longitudeField", QStringLiteral("-96.7898"));
    click("saveButton");

    EXPECT_TRUE(saved.isEmpty());
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(message("validationError"), CoordinateFormError(CoordinateFormError::missingName).message());
    const QLabel* label = child<QLabel>("validationError");
    // The expected red is worked out from the label's own palette, so the check holds in a light
    // and in a dark look.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), NamedColors::systemRed(label->palette()));
    TestSupport::saveScreenshot(*editor, QStringLiteral("location-editor-missing-name"));
}

// Return is pressed in the last field, not on the button. The blanks around "Home" are typed on
// purpose and must be gone from the saved place.
TEST_F(LocationEditorViewTest, returnSavesTheTrimmedEntryAndClosesTheSheet)
{
    open();
    type("nameField", QStringLiteral("  Home  "));
    type("latitudeField", QStringLiteral("46.8721"));
    type("longitudeField", QStringLiteral("-96.7898"));
    QTest::keyClick(field("longitudeField"), Qt::Key_Return);

    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first(), (Place{QStringLiteral("Home"), 46.8721, -96.7898}));
    // The sheet may be destroyed from the event loop after the key press returns, so this waits
    // instead of checking at once.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return editor.isNull(); }));
}

TEST_F(LocationEditorViewTest, anErrorFromTheOwnerKeepsTheSheetOpenWithThatText)
{
    refusal = QStringLiteral("That place is already saved.");
    open(Place{QStringLiteral("Fargo"), 46.8721, -96.7898});
    EXPECT_EQ(text("nameField"), QStringLiteral("Fargo"));
    // A given position is shown with six decimals, so 46.8721 appears as 46.872100.
    EXPECT_EQ(text("latitudeField"), QStringLiteral("46.872100"));
    click("saveButton");

    // The place did reach the owner; it was the owner's refusal, not a rule of the form, that kept
    // the sheet open.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(message("validationError"), *refusal);
}

TEST_F(LocationEditorViewTest, escapeCancelsWithoutSaving)
{
    open();
    type("nameField", QStringLiteral("Home"));
    QTest::keyClick(field("nameField"), Qt::Key_Escape);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return editor.isNull(); }));
}

// 46 + 52/60 + 19.56/3600 is 46.8721, and 96 + 47/60 + 23.28/3600 is 96.7898. The degrees are
// typed without a sign, so the minus of the saved longitude comes from choosing W.
TEST_F(LocationEditorViewTest, aDMSEntryIsSavedAsDecimalDegreesToSixDecimals)
{
    open();
    type("nameField", QStringLiteral("Fargo"));
    choose(CoordinateEntryMode::dms);
    type("latDegrees", QStringLiteral("46"));
    type("latMinutes", QStringLiteral("52"));
    type("latSeconds", QStringLiteral("19.56"));
    type("lonDegrees", QStringLiteral("96"));
    type("lonMinutes", QStringLiteral("47"));
    type("lonSeconds", QStringLiteral("23.28"));
    QComboBox* hemisphere = child<QComboBox>("lonHemisphere");
    EXPECT_EQ(hemisphere->currentText(), QStringLiteral("E"));
    // The picker starts at E, so one step down reaches W.
    QTest::keyClick(hemisphere, Qt::Key_Down);
    EXPECT_EQ(hemisphere->currentText(), QStringLiteral("W"));
    TestSupport::saveScreenshot(*editor, QStringLiteral("location-editor-dms"));
    click("saveButton");

    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QString::asprintf("%.6f", saved.first().latitude), QStringLiteral("46.872100"));
    EXPECT_EQ(QString::asprintf("%.6f", saved.first().longitude), QStringLiteral("-96.789800"));
}

// The decimal 46.8721 splits into 46 degrees and 0.8721 × 60 = 52.326 minutes, and 0.326 × 60
// gives 19.56 seconds. For -93.265 the rest is 15.9 minutes, so 15 and 54.00 seconds, with the
// sign turned into W.
TEST_F(LocationEditorViewTest, switchingModesConvertsBothWays)
{
    open();
    type("latitudeField", QStringLiteral("46.8721"));
    type("longitudeField", QStringLiteral("-93.265"));
    choose(CoordinateEntryMode::dms);
    EXPECT_TRUE(field("latDegrees")->isVisible());
    EXPECT_FALSE(field("latitudeField")->isVisible());
    EXPECT_EQ((QStringList{text("latDegrees"), text("latMinutes"), text("latSeconds"),
                           child<QComboBox>("latHemisphere")->currentText()}),
              (QStringList{"46", "52", "19.56", "N"}));
    EXPECT_EQ((QStringList{text("lonDegrees"), text("lonMinutes"), text("lonSeconds"),
                           child<QComboBox>("lonHemisphere")->currentText()}),
              (QStringList{"93", "15", "54.00", "W"}));

    // The way back has to use the edited fields and not the decimal text typed first: 46 + 52/60 +
    // 30/3600 is 46.875, and S makes it negative. The untouched longitude must come back as it
    // was, now with six decimals.
    retype("latSeconds", QStringLiteral("30"));
    QTest::keyClick(child<QComboBox>("latHemisphere"), Qt::Key_Down);
    choose(CoordinateEntryMode::decimal);
    EXPECT_TRUE(field("latitudeField")->isVisible());
    EXPECT_EQ(text("latitudeField"), QStringLiteral("-46.875000"));
    EXPECT_EQ(text("longitudeField"), QStringLiteral("-93.265000"));
}

TEST_F(LocationEditorViewTest, aFoundPlaceFillsThePositionAndIsNamedByTheTextBeforeTheFirstComma)
{
    // The answer is held back so that the checks right after Return see the search still running.
    server.enqueue({200, fargo, "application/json", 300});
    open();
    // A found place replaces a name that was already typed, unlike a failed search, which leaves
    // it alone.
    type("nameField", QStringLiteral("typed before"));
    type("searchField", QStringLiteral("  Fargo, North Dakota, USA"));
    QTest::keyClick(field("searchField"), Qt::Key_Return);

    EXPECT_TRUE(editor->isSearching());
    EXPECT_FALSE(child<QToolButton>("searchButton")->isVisible());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isSearching(); }));
    ASSERT_EQ(server.requests().size(), 1);
    // The query goes out without its leading blanks but otherwise whole. Decoding it fully undoes
    // the URL's escapes for the spaces and commas.
    EXPECT_EQ(QUrlQuery(server.requests().first().url()).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("Fargo, North Dakota, USA"));
    EXPECT_EQ(text("nameField"), QStringLiteral("Fargo"));
    EXPECT_EQ(text("latitudeField"), QStringLiteral("46.877186"));
    EXPECT_EQ(text("longitudeField"), QStringLiteral("-96.789803"));
    // The sheet is in decimal mode, yet the form's hemisphere is set too: a found position fills
    // both ways of entry, not just the visible one.
    EXPECT_EQ(editor->form().lonHemisphere, LongitudeHemisphere::west);
    EXPECT_TRUE(child<QToolButton>("searchButton")->isVisible());
    EXPECT_EQ(message("searchError"), QString());
    EXPECT_TRUE(saved.isEmpty()) << "Return in the search field must not save";
}

// The answers of a sheet closed meanwhile are dropped (a debug build used to abort here).
TEST_F(LocationEditorViewTest, aSheetClosedBeforeItsLookupsAnswerIsLeftAlone)
{
    // Held back so that the sheet is gone before the answer comes.
    server.enqueue({200, fargo, "application/json", 200});
    open();
    type("searchField", QStringLiteral("Fargo"));
    QTest::keyClick(field("searchField"), Qt::Key_Return);
    ASSERT_TRUE(editor->isSearching());
    // Deleting destroys the sheet at once with its lookup still pending, where closing it could
    // leave it alive for a while. The pointer is null afterwards, ready for the next open().
    delete editor;

    server.enqueue({200, fargoStreet, "application/json", 200});
    devicePosition = QGeoCoordinate(46.8772, -96.7898);
    open();
    click("locationButton");
    ASSERT_TRUE(editor->isLocating());
    delete editor;

    // Both answers arrive and find nobody to tell.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return server.requests().size() == 2; }));
    // The wait above counts requests, not answers. The answers are held back for 200, so the loop
    // runs on for longer than that to let a late one be delivered.
    TestSupport::spinEventLoop(500);
}

// Neither the button nor Return may start a search for blanks. A single other character after them
// is enough to enable the button.
TEST_F(LocationEditorViewTest, theSearchButtonStaysDisabledForBlanks)
{
    open();
    type("searchField", QStringLiteral("   \t"));
    EXPECT_FALSE(child<QToolButton>("searchButton")->isEnabled());
    QTest::keyClick(field("searchField"), Qt::Key_Return);
    // Gives a request sent by mistake the time to reach the server; without this the next check
    // could pass too early.
    TestSupport::spinEventLoop(50);
    EXPECT_TRUE(server.requests().isEmpty());
    type("searchField", QStringLiteral("x"));
    EXPECT_TRUE(child<QToolButton>("searchButton")->isEnabled());
}

TEST_F(LocationEditorViewTest, aFailedOrFruitlessSearchSaysSoInOrangeAndLeavesTheForm)
{
    // An error status and a body that is not JSON both count as a failed service. An empty array
    // is a proper answer that found nothing, so it has a text of its own.
    const struct {
        LoopbackHttpServer::Response answer;
        QString expected;
    } cases[] = {
        {{500, "{}"}, LocationEditorView::serviceFailedText()},
        {{200, "{not json"}, LocationEditorView::serviceFailedText()},
        {{200, "[]"}, LocationEditorView::noMatchText()},
    };
    for (const auto& c : cases) {
        server.enqueue(c.answer);
        open();
        type("nameField", QStringLiteral("Mine"));
        type("searchField", QStringLiteral("Nowhere"));
        click("searchButton");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isSearching(); }));
        EXPECT_EQ(message("searchError"), c.expected);
        const QLabel* label = child<QLabel>("searchError");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), NamedColors::systemOrange(label->palette()));
        EXPECT_EQ(text("nameField"), QStringLiteral("Mine"));
        EXPECT_EQ(text("latitudeField"), QString());
        // Each case needs a fresh sheet, because a message or text left from the case before could
        // hide a missing one.
        delete editor;
    }
}

// The height a sheet with these messages needs, and whether every label of the form sits level
// with its field.
int naturalHeight(QWidget* sheet)
{
    // Asks for the height at the sheet's present width, because a label that wraps needs more
    // lines the narrower it is.
    return sheet->layout()->totalHeightForWidth(sheet->width());
}

// Compares the vertical centres of each label and its field in the first form layout found. One
// pixel of difference is allowed for rounding, so centres at 40 and 41 pass and 40 and 42 do not.
// Rows that lack a label or a field are passed over.
bool labelsLevelWithFields(QWidget* sheet)
{
    const auto* rows = sheet->findChild<QFormLayout*>();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QLayoutItem* label = rows->itemAt(row, QFormLayout::LabelRole);
        const QLayoutItem* field = rows->itemAt(row, QFormLayout::FieldRole);
        if (label && field && std::abs(label->geometry().center().y() - field->geometry().center().y()) > 1)
            return false;
    }
    return true;
}

TEST_F(LocationEditorViewTest, keepsItsLayoutThroughAnErrorAndASlowSearchAndShowsAMovingCentredBusyBar)
{
    open();
    // The first layout has to settle before its height and positions can serve as the yardstick
    // for the rest of the test.
    TestSupport::spinEventLoop(20);
    const int plain = editor->height();
    EXPECT_EQ(plain, naturalHeight(editor));
    EXPECT_TRUE(labelsLevelWithFields(editor));
    // Taken in the sheet's own coordinates, so moving the window on the screen would not count as
    // a change.
    const QPoint nameAt = child<QWidget>("nameField")->mapTo(editor, QPoint());
    const QPoint saveAt = child<QWidget>("saveButton")->mapTo(editor, QPoint());

    server.enqueue({500, "{}"});
    type("searchField", QStringLiteral("Nowhere"));
    click("searchButton");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isSearching(); }));
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(editor->height(), plain) << "the error takes a line kept free for it";
    EXPECT_EQ(child<QWidget>("nameField")->mapTo(editor, QPoint()), nameAt) << "nothing moves";
    EXPECT_TRUE(labelsLevelWithFields(editor));

    // Nor does the form's own message, under the form.
    click("saveButton");
    // The failed search filled nothing in, so Save has a reason to complain. Without a message on
    // show the comparisons below would prove nothing.
    ASSERT_FALSE(message("validationError").isEmpty());
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(editor->height(), plain);
    EXPECT_EQ(child<QWidget>("nameField")->mapTo(editor, QPoint()), nameAt);
    EXPECT_EQ(child<QWidget>("saveButton")->mapTo(editor, QPoint()), saveAt);
    // Nor does switching the coordinate format.
    choose(CoordinateEntryMode::dms);
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(editor->height(), plain);
    EXPECT_EQ(child<QWidget>("saveButton")->mapTo(editor, QPoint()), saveAt);
    choose(CoordinateEntryMode::decimal);

    // A slow search clears the error: the sheet is back to its plain height at once.
    server.enqueue({200, fargo, "application/json", 600});
    // The search field still holds "Nowhere", so the click searches again, and this time the
    // answer is slow enough to look at the sheet meanwhile.
    click("searchButton");
    ASSERT_TRUE(editor->isSearching());
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(editor->height(), plain);
    EXPECT_TRUE(labelsLevelWithFields(editor));

    const auto* busy = child<BusyIndicator>("searchButtonBusy");
    ASSERT_TRUE(busy->isVisible());
    // The button is hidden during a search, so the bar is measured against the widget that holds
    // the button. A distance of one pixel is left for centres that fall between two pixels.
    const QWidget* place = child<QWidget>("searchButton")->parentWidget();
    EXPECT_LE(
        (busy->mapTo(editor, busy->rect().center()) - place->mapTo(editor, place->rect().center())).manhattanLength(),
        1);
    const double before = busy->position();
    // Runs for a little over three frames, so a bar that is animated has had time to leave its
    // earlier position.
    TestSupport::spinEventLoop(3 * BusyIndicator::frameIntervalMs + 20);
    EXPECT_NE(busy->position(), before) << "the bar moves";
    EXPECT_FALSE(TestSupport::saveScreenshot(*editor, QStringLiteral("location-editor-searching")).isEmpty());

    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isSearching(); }));
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(editor->height(), plain);
    EXPECT_TRUE(labelsLevelWithFields(editor));
}

TEST_F(LocationEditorViewTest, theChosenCoordinateFormatStandsOutInTheDarkLook)
{
    // This local `saved` is the palette and hides the fixture's list of places. The palette
    // belongs to the whole application and has to be put back, or later tests would be drawn dark.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(AppearancePalettes::dark());
    open();
    TestSupport::spinEventLoop(20);
    auto* segments = child<QTabBar>("coordinateFormat");
    const QImage drawn = segments->grab().toImage();
    // Reads one pixel at half height, 6 in from the segment's left edge, so that the fill is
    // compared and not the title's letters.
    const auto fill = [&](int index) {
        const QRect segment = segments->tabRect(index);
        return QColor(drawn.pixel(segment.left() + 6, segment.center().y()));
    };
    ASSERT_EQ(segments->tabText(segments->currentIndex()), CoordinateEntryMode(CoordinateEntryMode::decimal).title());
    const QColor chosen = fill(segments->currentIndex());
    // Works because there are exactly two segments: 1 - 0 is 1 and 1 - 1 is 0. A third format
    // would need another way to pick the other one.
    const QColor other = fill(1 - segments->currentIndex());
    QApplication::setPalette(saved);
    // Lightness and hue are added up, so either can make the difference. Qt gives a colour without
    // hue the value -1, so a grey beside a blue of hue 210 already differs by 211.
    EXPECT_GT(std::abs(chosen.lightness() - other.lightness()) + std::abs(chosen.hue() - other.hue()), 40)
        << chosen.name().toStdString() << " against " << other.name().toStdString();
}

TEST_F(LocationEditorViewTest, withoutADevicePositionTheLocationButtonExplainsWhyAndChangesNothing)
{
    // No case sets a device position; only the denied flag differs, and it selects the text.
    const struct {
        bool denied;
        QString expected;
    } cases[] = {
        {true, LocationEditorView::accessDeniedText()},
        {false, LocationEditorView::noPositionText()},
    };
    for (const auto& c : cases) {
        accessDenied = c.denied;
        open();
        type("nameField", QStringLiteral("Mine"));
        // A copy taken after the name was typed, so the comparison covers the typed name as well
        // as the empty coordinates.
        const CoordinateForm before = editor->form();
        click("locationButton");
        EXPECT_EQ(message("locationError"), c.expected);
        EXPECT_EQ(editor->form(), before);
        EXPECT_FALSE(editor->isLocating());
        EXPECT_TRUE(server.requests().isEmpty());
        delete editor;
    }
}

// The checks before the wait run without turning the event loop, so they prove that the
// coordinates do not depend on the geocoder. The name does, and until the answer comes the typed
// one stays.
TEST_F(LocationEditorViewTest, withADevicePositionTheCoordinatesComeAtOnceAndTheNameAfterTheLookup)
{
    devicePosition = QGeoCoordinate(46.8772, -96.7898);
    server.enqueue({200, fargoStreet, "application/json", 300});
    open();
    type("nameField", QStringLiteral("typed"));
    click("locationButton");

    EXPECT_EQ(text("latitudeField"), QStringLiteral("46.877200"));
    EXPECT_EQ(text("longitudeField"), QStringLiteral("-96.789800"));
    // The degrees text is filled although the decimal fields are showing, and it carries no sign:
    // the west is kept in the hemisphere.
    EXPECT_EQ(editor->form().lonDegreesText, QStringLiteral("96"));
    EXPECT_EQ(text("nameField"), QStringLiteral("typed"));
    EXPECT_TRUE(editor->isLocating());
    // Disabled while the lookup runs, so a second click cannot start another one.
    EXPECT_FALSE(child<QToolButton>("locationButton")->isEnabled());

    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isLocating(); }));
    // The city of the address replaces the typed name, not the "Broadway 1" that the answer also
    // carries.
    EXPECT_EQ(text("nameField"), QStringLiteral("Fargo"));
    EXPECT_TRUE(child<QToolButton>("locationButton")->isEnabled());
    EXPECT_EQ(message("locationError"), QString());
}

// The failed lookup costs only the name: the position came from the device and stays in the form.
TEST_F(LocationEditorViewTest, aReverseLookupWithoutANameKeepsTheTypedName)
{
    devicePosition = QGeoCoordinate(10, 20);
    server.enqueue({500, "{}"});
    open();
    type("nameField", QStringLiteral("typed"));
    click("locationButton");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isLocating(); }));
    EXPECT_EQ(text("nameField"), QStringLiteral("typed"));
    EXPECT_EQ(text("latitudeField"), QStringLiteral("10.000000"));
}

TEST_F(LocationEditorViewTest, speaksSpanishFromTheShippedCatalogue)
{
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    // Translator and default locale are both shared by the whole program. They are set before
    // open() so that the sheet is built in Spanish, and the texts are copied out before both are
    // put back; the comparisons then work on the copies.
    QCoreApplication::installTranslator(&spanish);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); // the library's words follow the locale
    open();
    const QStringList labels = [&] {
        QStringList texts;
        for (const QLabel* label : editor->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    const QString noMatch = LocationEditorView::noMatchText();
    const QString clear = RecentsView::clearMessage();
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_TRUE(labels.contains(QStringLiteral("Buscar por nombre")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Formato de coordenadas")));
    EXPECT_EQ(noMatch, QStringLiteral("No se ha encontrado ninguna ubicación que coincida."));
    EXPECT_EQ(clear,
              QStringLiteral("Esto vacía la lista de recientes. Si se estaba usando una, el reloj vuelve a la "
                             "ubicación de este ordenador."));
}

// A screen reader names every field by its visible label, the coordinate format is one control,
// and Tab walks the visible fields in reading order, in either format.
TEST_F(LocationEditorViewTest, eachFieldIsNamedByItsLabelAndTabFollowsTheReadingOrder)
{
    open();
    // QApplication::focusWidget() gives nothing unless one of the application's windows is active,
    // and the Tab walk below depends on it.
    QApplication::setActiveWindow(editor);
    const auto accessible = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name));
    };
    // Object name, the name a screen reader should speak, and the role. The DMS fields are asked
    // while the decimal format is showing, so they must have their names even when hidden.
    const struct {
        const char* field;
        const char* name;
        QAccessible::Role role;
    } named[] = {
        {"searchField", "Find by name", QAccessible::EditableText},
        {"searchButton", "Search", QAccessible::Button},
        {"locationButton", "Use Current Location", QAccessible::Button},
        {"nameField", "Name", QAccessible::EditableText},
        {"coordinateFormat", "Coordinate Format", QAccessible::PageTabList},
        {"latitudeField", "Latitude", QAccessible::EditableText},
        {"longitudeField", "Longitude", QAccessible::EditableText},
        {"latDegrees", "Latitude degrees", QAccessible::EditableText},
        {"latMinutes", "Latitude minutes", QAccessible::EditableText},
        {"latSeconds", "Latitude seconds", QAccessible::EditableText},
        {"latHemisphere", "Latitude hemisphere", QAccessible::ComboBox},
        {"lonSeconds", "Longitude seconds", QAccessible::EditableText},
        {"lonHemisphere", "Longitude hemisphere", QAccessible::ComboBox},
    };
    for (const auto& n : named) {
        QAccessibleInterface* face = accessible(n.field);
        ASSERT_NE(face, nullptr) << n.field;
        // On Linux Qt reports a picker's value as its name: a screen reader names it by the label
        // it is labelled by.
        const bool picker = n.role == QAccessible::ComboBox || n.role == QAccessible::PageTabList;
        QString name = face->text(QAccessible::Name);
        if (picker) {
            // Each relation pairs an accessible object with its kind, and the first is taken as
            // the label. With no label the name stays empty and the comparison below fails.
            const auto labels = face->relations(QAccessible::Label);
            name = labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
        }
        EXPECT_EQ(name.toStdString(), n.name) << n.field;
        EXPECT_EQ(face->role(), n.role) << n.field;
    }
    QAccessibleInterface* format = accessible("coordinateFormat");
    QStringList segments;
    // A tab bar also lists its scroll buttons as children, so just the children with the role of a
    // tab are counted as segments.
    for (int i = 0; i < format->childCount(); ++i)
        if (format->child(i)->role() == QAccessible::PageTab)
            segments << format->child(i)->text(QAccessible::Name);
    EXPECT_EQ(segments, (QStringList{"Decimal", "DMS"})) << "one control with a segment per format";

    // Starts in the search field and presses Tab until the focus is back there, noting each widget
    // on the way. The limit of 20 ends a walk that never returns; the longest expected order has
    // 14 stops.
    const auto tabOrder = [&] {
        child<QWidget>("searchField")->setFocus();
        QStringList order;
        for (int i = 0; i < 20; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget()->objectName() == order.first())
                break;
        }
        return order;
    };
    // The search button is disabled while there is nothing to search for.
    EXPECT_EQ(tabOrder(),
              (QStringList{"searchField", "locationButton", "nameField", "coordinateFormat", "latitudeField",
                           "longitudeField", "cancelButton", "saveButton"}));
    choose(CoordinateEntryMode::dms);
    EXPECT_EQ(tabOrder(),
              (QStringList{"searchField", "locationButton", "nameField", "coordinateFormat", "latDegrees", "latMinutes",
                           "latSeconds", "latHemisphere", "lonDegrees", "lonMinutes", "lonSeconds", "lonHemisphere",
                           "cancelButton", "saveButton"}));
    // Each label leads to its field; the latitude's to where its entry starts.
    const auto buddyOf = [&](const QString& text) -> QWidget* {
        for (const QLabel* label : editor->findChildren<QLabel*>())
            if (label->text() == text)
                return label->buddy();
        return nullptr;
    };
    EXPECT_EQ(buddyOf(QStringLiteral("Name")), field("nameField"));
    // The label's buddy has to change with the format, because the field of the other format is
    // hidden.
    EXPECT_EQ(buddyOf(QStringLiteral("Latitude")), field("latDegrees"));
    choose(CoordinateEntryMode::decimal);
    EXPECT_EQ(buddyOf(QStringLiteral("Latitude")), field("latitudeField"));
}

// Minutes or seconds of 60 or more are accepted and carried over; the sheet shows the reading
// that will be saved as soon as such a field is typed.
TEST_F(LocationEditorViewTest, aCarriedOverEntryShowsTheReadingItWillBeSavedAsBeforeSave)
{
    // In the first case 75 minutes are one degree and 15 minutes, so 44 becomes 45° 15′ 40.08″, or
    // 45.261133. In the second, 60 seconds make 15 minutes into 16. The last stays just below both
    // limits and so shows no reading.
    const struct {
        QStringList latitude, longitude;
        QString reading;
        double savedLatitude;
    } cases[] = {
        {{"44", "75", "40.08"},
         {"93", "15", "54"},
         QString::fromUtf8("Latitude will be saved as 45° 15′ 40.08″ N."),
         45.261133},
        {{"46", "52", "19.56"},
         {"93", "15", "60"},
         QString::fromUtf8("Longitude will be saved as 93° 16′ 0.00″ E."),
         46.872100},
        {{"46", "52", "19.56"}, {"93", "59", "59.99"}, QString(), 46.872100},
    };
    for (const auto& c : cases) {
        // The list belongs to the fixture and would still hold the place of the case before, which
        // would upset the count of one.
        saved.clear();
        open();
        type("nameField", QStringLiteral("Spot"));
        choose(CoordinateEntryMode::dms);
        const char* lat[] = {"latDegrees", "latMinutes", "latSeconds"};
        const char* lon[] = {"lonDegrees", "lonMinutes", "lonSeconds"};
        for (int i = 0; i < 3; ++i) {
            type(lat[i], c.latitude[i]);
            type(lon[i], c.longitude[i]);
        }
        EXPECT_EQ(message("dmsReading"), c.reading) << c.latitude.join(' ').toStdString();
        click("saveButton");
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(QString::asprintf("%.6f", saved.first().latitude), QString::asprintf("%.6f", c.savedLatitude));
        delete editor;
    }
}

// A degrees, minutes or seconds field that cannot be read is named, its field takes the focus, and
// nothing is saved (not even the decimal position of an earlier conversion).
TEST_F(LocationEditorViewTest, anUnreadableDMSFieldIsNamedAndNothingIsSaved)
{
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"latMinutes", "7x", "The latitude's minutes can't be read: enter a whole number, such as 52."},
        {"latSeconds", "abc", "The latitude's seconds can't be read: enter a number, such as 19.56."},
        {"lonDegrees", "", "The longitude's degrees can't be read: enter a whole number, such as 96."},
    };
    for (const auto& c : cases) {
        open();
        QApplication::setActiveWindow(editor);
        type("nameField", QStringLiteral("Fargo"));
        // The decimal position is typed first so that switching fills all DMS fields with readable
        // values. Then one field is spoiled, and the message has to name that one.
        type("latitudeField", QStringLiteral("46.8721"));
        type("longitudeField", QStringLiteral("-96.7898"));
        choose(CoordinateEntryMode::dms);
        retype(c.field, QString::fromUtf8(c.typed));
        click("saveButton");
        EXPECT_TRUE(saved.isEmpty()) << c.field;
        EXPECT_EQ(message("validationError"), QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget(), field(c.field));
        delete editor;
    }
}

// A message of the form's rules goes as soon as its cause goes: here a search fills the name in.
TEST_F(LocationEditorViewTest, theMissingNameMessageGoesWhenASearchFillsTheNameIn)
{
    server.enqueue({200, fargo});
    open();
    type("latitudeField", QStringLiteral("46.8721"));
    type("longitudeField", QStringLiteral("-96.7898"));
    click("saveButton");
    ASSERT_EQ(message("validationError"), CoordinateFormError(CoordinateFormError::missingName).message());
    type("searchField", QStringLiteral("Fargo, North Dakota"));
    click("searchButton");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !editor->isSearching(); }));
    EXPECT_EQ(text("nameField"), QStringLiteral("Fargo"));
    EXPECT_EQ(message("validationError"), QString());

    // A message whose cause stays, stays.
    retype("latitudeField", QStringLiteral("91"));
    click("saveButton");
    // Kept to compare with after the next edit. A latitude of 91 is beyond the pole, and typing in
    // the name field does nothing about that.
    const QString badLatitude = message("validationError");
    ASSERT_FALSE(badLatitude.isEmpty());
    type("nameField", QStringLiteral(" North"));
    EXPECT_EQ(message("validationError"), badLatitude);
}

// A place saved under another name than the one typed (names are unique) says so before the
// sheet closes; Done closes it.
TEST_F(LocationEditorViewTest, aPlaceSavedUnderAnotherNameSaysWhichBeforeClosing)
{
    // Makes the owner report another name than the one entered, as it would for a name already
    // taken.
    storedName = QStringLiteral("Home Obs-2");
    open();
    type("nameField", QStringLiteral("Home Obs"));
    type("latitudeField", QStringLiteral("46.8721"));
    type("longitudeField", QStringLiteral("-96.7898"));
    click("saveButton");
    ASSERT_EQ(saved.size(), 1);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isShowingSavedName());
    EXPECT_EQ(message("savedName"),
              QString::fromUtf8("Saved as “Home Obs-2”: another location is already named “Home Obs”."));
    // The place is stored by now, so there is nothing left to cancel.
    EXPECT_FALSE(child<QWidget>("cancelButton")->isVisible());
    // The same button now acts as Done: the count stays at one and the sheet closes.
    click("saveButton");
    EXPECT_EQ(saved.size(), 1) << "Done saves nothing more";
    EXPECT_TRUE(TestSupport::waitUntil([&] { return editor.isNull(); }));
}

} // namespace
