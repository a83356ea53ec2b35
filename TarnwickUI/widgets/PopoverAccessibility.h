// How a popover and the control that opens it present themselves to assistive technology: the
// popover as a dialog that is the control's child, the control as a button that has a popup.
#pragma once

class QWidget;

// Qt leaves popup windows out of the accessibility tree; installed once by the first
// PopoverOpener, this puts an open popover under its anchor, where a screen reader finds its texts
// and buttons.
namespace PopoverAccessibility {

void install();

// Marks `anchor` as a control that opens a popover (read by the installed interfaces).
void markAnchor(QWidget* anchor);

} // namespace PopoverAccessibility
