// The dialog that adds or edits a target: a name, and either a built-in body or a right
// ascension and declination (typed in any common notation, each field with its own message, or
// looked up by name with the name resolver).
#pragma once

#include "targets/TargetList.h"

#include <QtWidgets/QDialog>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SesameResolver;

class TargetEditor : public QDialog {
    Q_OBJECT

public:
    // Starts from `target` when given (editing), else empty (adding). The resolver must outlive
    // the dialog.
    TargetEditor(SesameResolver& resolver, const std::optional<NamedTarget>& target, QWidget* parent = nullptr);

    // The target as entered; none while a field is refused.
    std::optional<NamedTarget> target() const;
    // Closes with the target when the entry is complete; otherwise every field that is missing or
    // refused says so, and the first of them takes the focus.
    void accept() override;

    QLineEdit* nameField() const { return m_name; }
    QComboBox* kindField() const { return m_kind; }
    QLineEdit* rightAscensionField() const { return m_ra; }
    QLineEdit* declinationField() const { return m_dec; }
    QLabel* rightAscensionMessage() const { return m_raMessage; }
    QLabel* declinationMessage() const { return m_decMessage; }
    QPushButton* lookUpButton() const { return m_lookUp; }
    QLabel* lookUpStatus() const { return m_status; }

private:
    void validate();
    void lookUp();
    void nameAfterBody();
    void splitPlace();

    SesameResolver& m_resolver;
    QLineEdit* m_name;
    QComboBox* m_kind;
    QLineEdit* m_ra;
    QLineEdit* m_dec;
    QLabel* m_nameMessage;
    QLabel* m_raMessage;
    QLabel* m_decMessage;
    QPushButton* m_lookUp;
    QLabel* m_status;
    QDialogButtonBox* m_buttons;
    // Proper motion and parallax of the last looked-up place, kept while its coordinates are.
    std::optional<Sky::CatalogueCoordinates> m_lookedUp;
    int m_lookUpGeneration = 0;
    // OK was pressed on an incomplete entry: empty fields say so too.
    bool m_saveTried = false;
    // The name a chosen body filled in, replaced when another body is chosen.
    QString m_bodyName;
};
