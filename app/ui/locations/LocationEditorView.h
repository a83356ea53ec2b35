// The sheet in which one location is entered: a name and a position typed in decimal degrees or
// in degrees, minutes and seconds, found by place name or taken from the device position.
#pragma once

#include "coordinates/CoordinateForm.h"
#include "locations/Place.h"

#include <QtPositioning/QGeoCoordinate>
#include <QtWidgets/QDialog>

#include <functional>
#include <optional>
#include <variant>

class ClockViewModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

// It validates the entry and hands the place to its owner's save, which decides what saving means;
// the editor itself stores nothing. A new editor starts empty (or with the place to edit).
class LocationEditorView : public QDialog {
    Q_OBJECT

public:
    // What the owner made of a save. Stored: under this name, which may differ from the one
    // entered (names are unique); the sheet says so before it closes. Refused: the text to show.
    // Asking: the owner put a question to the user first and answers later with savedAs() or,
    // when the user backed out, resumeEditing().
    struct Stored {
        QString name;
    };
    struct Refused {
        QString message;
    };
    struct Asking {};
    using SaveOutcome = std::variant<Stored, Refused, Asking>;
    using Save = std::function<SaveOutcome(const Place&)>;

    // What the editor reads of the device position when the location button is pressed: the
    // position the clock already follows and whether access to it was denied.
    struct DeviceState {
        std::function<std::optional<QGeoCoordinate>()> location;
        std::function<bool()> accessDenied;
    };

    // The device state of the clock model `vm`, which must outlive the editor.
    LocationEditorView(const ClockViewModel& vm, const QString& title, const std::optional<Place>& initial, Save onSave,
                       QWidget* parent = nullptr);
    LocationEditorView(DeviceState device, const QString& title, const std::optional<Place>& initial, Save onSave,
                       QWidget* parent = nullptr);

    const CoordinateForm& form() const { return m_form; }
    bool isSearching() const { return m_isSearching; }
    bool isLocating() const { return m_isLocating; }
    const std::optional<QString>& validationError() const { return m_validationError; }
    const std::optional<QString>& searchError() const { return m_searchError; }
    const std::optional<QString>& locationError() const { return m_locationError; }

    // The user's actions, as the buttons and the Return key start them.
    void search();
    void useCurrentLocation();
    void save();

    // The owner's late answer to a save that was Asking.
    void savedAs(const QString& storedName);
    void resumeEditing();
    // The sheet is showing under what name the place was saved, with only a Done button left.
    bool isShowingSavedName() const;

    // The action texts shown for failed lookups (the current language).
    static QString searchFailedText();
    static QString serviceFailedText();
    static QString savedAsText(const QString& storedName, const QString& enteredName);
    static QString noMatchText();
    static QString accessDeniedText();
    static QString noPositionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeFindSection();
    QWidget* makeFormSection();
    QWidget* makeDecimalField(QLineEdit*& field, const QString& placeholder, const QString& name);
    template<typename Hemisphere>
    QWidget* makeDMSField(QLineEdit*& degrees, QLineEdit*& minutes, QLineEdit*& seconds, QComboBox*& hemisphere,
                          const QString& prefix);
    QWidget* makeButtonRow();
    void connectFormFields();
    void setTabOrder();
    void changeMode(CoordinateEntryMode mode);
    // A message from the form's rules goes as soon as what the user typed no longer causes it.
    void formEdited();
    // The rules' verdict on the form as it stands, without changing it.
    std::optional<QString> formProblem(QWidget** field = nullptr) const;
    // Shows the form's current texts in the fields (after a conversion, a fill or a validation).
    void showForm();
    void showState();
    // Gives the chosen coordinate format's segment the selection colours.
    void showSegments();
    void finishSearch(const QString& query, const std::optional<QGeoCoordinate>& found,
                      const std::optional<QString>& failure);
    void finishLocating(const std::optional<QString>& name);

    DeviceState m_device;
    Save m_onSave;
    CoordinateForm m_form;
    std::optional<QString> m_validationError;
    bool m_validationErrorIsTheForms = false;
    QString m_enteredName;
    bool m_isSearching = false;
    std::optional<QString> m_searchError;
    bool m_isLocating = false;
    std::optional<QString> m_locationError;

    QLineEdit* m_searchField = nullptr;
    QStackedWidget* m_searchButtonStack = nullptr;
    QToolButton* m_searchButton = nullptr;
    QStackedWidget* m_locationButtonStack = nullptr;
    QToolButton* m_locationButton = nullptr;
    QLabel* m_searchErrorLabel = nullptr;
    QLabel* m_locationErrorLabel = nullptr;
    QLineEdit* m_nameField = nullptr;
    QTabBar* m_modeBar = nullptr;
    QLabel* m_latitudeLabel = nullptr;
    QLabel* m_longitudeLabel = nullptr;
    QStackedWidget* m_latitudeStack = nullptr;
    QStackedWidget* m_longitudeStack = nullptr;
    QLineEdit* m_latitudeField = nullptr;
    QLineEdit* m_longitudeField = nullptr;
    QLineEdit* m_latDegreesField = nullptr;
    QLineEdit* m_latMinutesField = nullptr;
    QLineEdit* m_latSecondsField = nullptr;
    QComboBox* m_latHemisphereBox = nullptr;
    QLineEdit* m_lonDegreesField = nullptr;
    QLineEdit* m_lonMinutesField = nullptr;
    QLineEdit* m_lonSecondsField = nullptr;
    QComboBox* m_lonHemisphereBox = nullptr;
    QLabel* m_readingLabel = nullptr;
    QLabel* m_validationLabel = nullptr;
    QLabel* m_savedLabel = nullptr;
    QWidget* m_findSection = nullptr;
    QWidget* m_formSection = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    int m_sheetHeight = 0;
};
