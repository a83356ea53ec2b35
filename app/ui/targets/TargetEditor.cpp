/*
 * A dialog that adds or edits a named target: either a solar system body or a place given by right
 * ascension and declination. The fields hold the state, and target() reads them afresh each time,
 * giving nothing while the entry is incomplete; accept() closes the dialog only when it gives a
 * target. Edits, a change of kind, a split of pasted coordinates and a look-up's answer all end in
 * validate(), which sets what is enabled and which messages show. Two things are remembered beside
 * the fields: the last full place loaded or found, and the name a body supplied.
 */
#include "targets/TargetEditor.h"

#include "appearance/NamedColors.h"
#include "async/FutureCallbacks.h"
#include "targets/CelestialNotation.h"
#include "targets/SesameResolver.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int coordinatesIndex = 0;
// Multiplied by the font's average character width: at 7 pixels a character the name field is at
// least 252 wide.
constexpr int fieldWidthInCharacters = 36;
// The order here is the order in the kind box, after Coordinates. A body missing from the list
// could not be edited: findData would give -1 and leave no kind selected.
constexpr Sky::Body allBodies[] = {Sky::Body::sun,    Sky::Body::moon,   Sky::Body::mercury,
                                   Sky::Body::venus,  Sky::Body::mars,   Sky::Body::jupiter,
                                   Sky::Body::saturn, Sky::Body::uranus, Sky::Body::neptune};

// The label starts hidden, and its hidden state later tells accept() whether its field has a
// problem.
QLabel* messageLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setVisible(false);
    // The place form's error red, which night vision keeps readable.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, NamedColors::systemRed(palette));
    label->setPalette(palette);
    return label;
}

// An empty message hides the label and clears the field's description, so assistive technology
// reads the same reason that is on screen.
void showMessage(QLabel* label, QLineEdit* field, const QString& message)
{
    label->setText(message);
    label->setVisible(!message.isEmpty());
    field->setAccessibleDescription(message);
}

} // namespace

TargetEditor::TargetEditor(SesameResolver& resolver, const std::optional<NamedTarget>& target, QWidget* parent)
    : QDialog(parent)
    , m_resolver(resolver)
{
    setWindowTitle(target ? tr("Edit Target") : tr("Add Target"));
    m_kind = new QComboBox(this);
    m_kind->addItem(tr("Coordinates"));
    for (const Sky::Body body : allBodies)
        m_kind->addItem(Sky::bodyName(body), Sky::bodyKey(body));
    m_name = new QLineEdit(this);
    // Wide enough for a message to read in a line or two.
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * fieldWidthInCharacters);
    m_ra = new QLineEdit(this);
    m_ra->setPlaceholderText(QStringLiteral("05 35 17.3"));
    m_dec = new QLineEdit(this);
    m_dec->setPlaceholderText(QStringLiteral("-05 23 28"));
    m_nameMessage = messageLabel(this);
    m_raMessage = messageLabel(this);
    m_decMessage = messageLabel(this);
    m_lookUp = new QPushButton(tr("&Look Up"), this);
    m_lookUp->setToolTip(tr("Find the coordinates of the name with the CDS Sesame name resolver"));
    m_status = new QLabel(this);
    m_status->setWordWrap(true);

    // Rows in the order they are filled, so Tab goes from the name straight to the coordinates;
    // the kind comes first because choosing a body makes the coordinates moot.
    auto* form = new QFormLayout;
    // QFormLayout makes the field a label's buddy only when it is given plain text, so it is done
    // here; without it the & keys would not reach the fields.
    const auto addRow = [form](const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(tr("&Kind:"), m_kind);
    addRow(tr("&Name:"), m_name);
    form->addRow(QString(), m_nameMessage);
    addRow(tr("&Right ascension:"), m_ra);
    form->addRow(QString(), m_raMessage);
    addRow(tr("&Declination:"), m_dec);
    form->addRow(QString(), m_decMessage);
    auto* lookUpRow = new QHBoxLayout;
    lookUpRow->addWidget(m_lookUp);
    lookUpRow->addWidget(m_status, 1);
    form->addRow(QString(), lookUpRow);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK stays pressable: Return saves a complete entry and otherwise says what is missing.
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // accept() is virtual, so OK runs the check in TargetEditor::accept.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    // Filled before the signals are connected, so that loading a target does not count as the user
    // changing it. A name equal to the body's own is noted as supplied by the body, and so gives
    // way when another body is chosen.
    if (target) {
        m_name->setText(target->name);
        if (const auto* body = std::get_if<Sky::Body>(&target->target)) {
            m_kind->setCurrentIndex(m_kind->findData(Sky::bodyKey(*body)));
            if (target->name == m_kind->currentText())
                m_bodyName = target->name;
        } else {
            const auto& place = std::get<Sky::CatalogueCoordinates>(target->target);
            m_ra->setText(CelestialNotation::rightAscensionText(place.rightAscensionDegrees));
            m_dec->setText(CelestialNotation::declinationText(place.declinationDegrees));
            m_lookedUp = place;
        }
    }
    // textEdited reports only the user's typing, not setText; code that fills a field must see to
    // it that validate() runs afterwards.
    for (QLineEdit* field : {m_name, m_ra, m_dec})
        connect(field, &QLineEdit::textEdited, this, &TargetEditor::validate);
    // Slots run in the order they are connected: the name is settled first, so validate() judges
    // the new one.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TargetEditor::nameAfterBody);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TargetEditor::validate);
    connect(m_ra, &QLineEdit::editingFinished, this, &TargetEditor::splitPlace);
    connect(m_lookUp, &QPushButton::clicked, this, &TargetEditor::lookUp);
    validate();
    m_name->setFocus();
}

// Gives nothing for a blank name or, with the kind Coordinates, for a coordinate that cannot be
// read. For a body, whatever the coordinate fields hold is ignored.
std::optional<NamedTarget> TargetEditor::target() const
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // Every kind after the first carries a body key as its data, which is what allows the result
    // to be dereferenced unchecked.
    if (m_kind->currentIndex() != coordinatesIndex)
        return NamedTarget{name, *Sky::bodyFromKey(m_kind->currentData().toString())};
    const auto ra = CelestialNotation::rightAscension(m_ra->text());
    const auto dec = CelestialNotation::declination(m_dec->text());
    if (!std::holds_alternative<double>(ra) || !std::holds_alternative<double>(dec))
        return std::nullopt;
    Sky::CatalogueCoordinates place{std::get<double>(ra), std::get<double>(dec)};
    // The motions found with the place stay while the typed place is still (to its shown
    // digits) the one found.
    if (m_lookedUp && CelestialNotation::rightAscensionText(m_lookedUp->rightAscensionDegrees) == m_ra->text().trimmed()
        && CelestialNotation::declinationText(m_lookedUp->declinationDegrees) == m_dec->text().trimmed())
        place = *m_lookedUp;
    return NamedTarget{name, place};
}

void TargetEditor::validate()
{
    const bool coordinates = m_kind->currentIndex() == coordinatesIndex;
    m_ra->setEnabled(coordinates);
    m_dec->setEnabled(coordinates);
    // This also enables the button again when the user edits a field during a look-up, so a second
    // one can start before the first has answered.
    m_lookUp->setEnabled(coordinates && !m_name->text().trimmed().isEmpty());
    // A field says what is wrong once something was typed in it, or once OK was pressed.
    showMessage(m_nameMessage, m_name,
                (m_name->isModified() || m_saveTried) && m_name->text().trimmed().isEmpty() ? tr("Enter a name.")
                                                                                            : QString());
    // The reason a coordinate was refused, or nothing when it was read, when a body is chosen, or
    // when the field is empty and OK has not yet been pressed.
    const auto message = [this, coordinates](QLineEdit* field, const std::variant<double, QString>& result) {
        if (!coordinates || (field->text().isEmpty() && !m_saveTried))
            return QString();
        const auto* refused = std::get_if<QString>(&result);
        return refused ? *refused : QString();
    };
    showMessage(m_raMessage, m_ra, message(m_ra, CelestialNotation::rightAscension(m_ra->text())));
    showMessage(m_decMessage, m_dec, message(m_dec, CelestialNotation::declination(m_dec->text())));
    // Grow to show a message whole; never shrink under the user's hand.
    if (isVisible()) {
        // Activating the layout first makes it count labels just shown or hidden. A dialog 420 by
        // 300 whose content needs 340 becomes 420 by 340; if it needs 260, it stays at 300.
        layout()->activate();
        resize(size().expandedTo(QSize(width(), layout()->totalHeightForWidth(width()))));
    }
}

void TargetEditor::accept()
{
    if (target()) {
        QDialog::accept();
        return;
    }
    // From now on empty fields are reported too, and the focus goes to the first field in form
    // order that has a message.
    m_saveTried = true;
    validate();
    const std::pair<QLabel*, QLineEdit*> fields[] = {
        {m_nameMessage, m_name}, {m_raMessage, m_ra}, {m_decMessage, m_dec}};
    for (const auto& [message, field] : fields) {
        if (!message->isHidden()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TargetEditor::splitPlace()
{
    // Both coordinates typed or pasted into the first field go to their own fields.
    if (!m_dec->text().trimmed().isEmpty()
        || std::holds_alternative<double>(CelestialNotation::rightAscension(m_ra->text())))
        return;
    // Text that is not a whole place either stays as typed, with the message validate() gave it.
    const auto place = CelestialNotation::place(m_ra->text());
    const auto* both = std::get_if<CelestialNotation::Place>(&place);
    if (!both)
        return;
    m_ra->setText(CelestialNotation::rightAscensionText(both->rightAscensionDegrees));
    m_dec->setText(CelestialNotation::declinationText(both->declinationDegrees));
    validate();
}

// With an empty name, choosing Mars enters "Mars", and Venus then replaces it; a typed "Evening
// star" stays whatever is chosen. Going back to Coordinates clears a name that a body supplied.
void TargetEditor::nameAfterBody()
{
    // A body's own name fills an empty name, or replaces the one the previous body gave.
    const QString name = m_name->text().trimmed();
    if (!name.isEmpty() && name != m_bodyName)
        return;
    m_bodyName = m_kind->currentIndex() == coordinatesIndex ? QString() : m_kind->currentText();
    m_name->setText(m_bodyName);
}

void TargetEditor::lookUp()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return;
    // Each look-up takes the next number, and an answer is used only if its number is still the
    // latest: once search 2 has started, the answer to search 1 is dropped.
    const int generation = ++m_lookUpGeneration;
    m_status->setText(tr("Looking up “%1”…").arg(name));
    m_lookUp->setEnabled(false);
    FutureCallbacks::whenFinished(
        m_resolver.resolve(name), this, [this, generation, name](const QFuture<SesameResolver::Answer>& done) {
            if (generation != m_lookUpGeneration)
                return;
            m_lookUp->setEnabled(true);
            const SesameResolver::Answer answer = done.result();
            if (const auto* found = std::get_if<SesameResolver::Found>(&answer)) {
                // Kept whole, so that target() can return it with its motions while the fields
                // still show it. Switching to Coordinates makes the found place count even if a
                // body was chosen meanwhile.
                m_lookedUp = found->place;
                m_kind->setCurrentIndex(coordinatesIndex);
                m_ra->setText(CelestialNotation::rightAscensionText(found->place.rightAscensionDegrees));
                m_dec->setText(CelestialNotation::declinationText(found->place.declinationDegrees));
                m_status->setText(tr("Found “%1”.").arg(name));
            } else if (std::holds_alternative<SesameResolver::NotFound>(answer)) {
                m_status->setText(tr("The name resolver knows no object “%1”.").arg(name));
            } else {
                // Whatever is neither found nor unknown is taken to be Failed; std::get would
                // throw on any further kind of answer. As with an unknown name, the coordinates
                // stay as they were.
                m_status->setText(
                    tr("The name could not be looked up: %1").arg(std::get<SesameResolver::Failed>(answer).reason));
            }
            // The name or kind may have changed during the search, so whether the button stays
            // enabled is decided anew here.
            validate();
        });
}
