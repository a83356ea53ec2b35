// How the recents list presents itself to screen readers: the rows' page is a list, each line a
// list item named by its title, described by its subtitle and badges, selectable.
#pragma once

namespace RecentsAccessibility {

// Registers the interfaces with Qt's accessibility; once per process, further calls do nothing.
void install();

// The object name that marks the widget holding the lines as the list.
inline constexpr const char* listObjectName = "recentsRows";

} // namespace RecentsAccessibility
