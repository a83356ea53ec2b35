// Looks into the location windows the way a user sees them: rows by their title, buttons by their
// tooltip, the badges shown, menu texts, and filling in the location editor.
#pragma once

#include <QtCore/QStringList>

class LocationEditorView;
class QAbstractButton;
class QMenu;
class QMessageBox;
class QWidget;
class RecentsList;
class RecentsRowView;

namespace WindowProbe {

// The visible row titled `title`, or null.
RecentsRowView* row(const RecentsList* list, const QString& title);
// The visible row titles in order.
QStringList titles(const RecentsList* list);
// The visible texts of the labels inside `widget` (its badges among them).
QStringList labels(const QWidget* widget);
// The button inside `widget` with `tooltip`, or null.
QAbstractButton* button(const QWidget* widget, const QString& tooltip);

// The item texts of `menu` in order after it filled itself, "---" for a divider.
QStringList texts(QMenu* menu);
// Triggers the item with `text`; false when there is none or it is disabled.
bool choose(QMenu* menu, const QString& text);

// Types the entry into the editor's fields (decimal degrees) and presses Save.
void enter(LocationEditorView* editor, const QString& name, double latitude, double longitude);

// Clicks the alert's button named `answer` ("refine", "separately" or "cancel").
void answer(QMessageBox* alert, const char* answer);

} // namespace WindowProbe
