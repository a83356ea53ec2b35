// The bookkeeping of a control with a popover: opens a fresh Popover below its anchor, knows
// whether it is showing, and lets it go once it closes.
#pragma once

#include "widgets/Popover.h"

#include <QtCore/QPointer>

// Lives as long as its anchor (typically a member of it); an open popover goes with it.
class PopoverOpener {
public:
    // The anchor gets focus back when the popover closes, if it takes focus at all.
    explicit PopoverOpener(QWidget* anchor);
    ~PopoverOpener();
    PopoverOpener(const PopoverOpener&) = delete;
    PopoverOpener& operator=(const PopoverOpener&) = delete;

    // Shows `content` (which the popover owns) below the anchor, in the anchor's window.
    void open(QWidget* content);
    void close();
    bool isShowing() const;
    Popover* popover() const { return m_popover; }
    // The open popover's content; null while closed.
    QWidget* content() const;

private:
    QWidget* m_anchor;
    QPointer<Popover> m_popover;
};
