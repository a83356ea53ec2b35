// Restores the application's palette when a test that changed the look ends, so the next test
// starts from the same look (for the widget test binaries).
#pragma once

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace TestSupport {

class PaletteGuard {
public:
    PaletteGuard() : m_saved(QGuiApplication::palette()) {}
    ~PaletteGuard() { QGuiApplication::setPalette(m_saved); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette m_saved;
};

} // namespace TestSupport
