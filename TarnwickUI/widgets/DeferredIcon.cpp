/*
 * Puts off building an icon by giving QIcon an engine that at first holds just the loader.
 * Questions about its picture, sizes or nullness pass through loaded(), which runs the loader once
 * and from then on answers with the icon it returned. Cloning the engine or asking for its key
 * loads nothing.
 */
#include "widgets/DeferredIcon.h"

#include <QtGui/QIconEngine>
#include <QtGui/QPainter>

#include <memory>
#include <optional>
#include <utility>

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    // Copies of the icon (every QIcon copy clones its engine) share the one load.
    struct Shared {
        std::function<QIcon()> load;
        std::optional<QIcon> icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio is spelled out because QIcon's overload without one applies the application's
        // device pixel ratio.
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_shared); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // Nullness is known only from the real icon, so even this question triggers the load.
    bool isNull() override { return loaded().isNull(); }

private:
    const QIcon& loaded()
    {
        if (!m_shared->icon) {
            // Without a loader the result is an empty icon, stored like any other. Clearing the
            // loader afterwards frees whatever it captured.
            m_shared->icon = m_shared->load ? m_shared->load() : QIcon();
            m_shared->load = nullptr;
        }
        return *m_shared->icon;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

namespace DeferredIcon {

QIcon make(std::function<QIcon()> load)
{
    // QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(
        std::make_shared<DeferredIconEngine::Shared>(DeferredIconEngine::Shared{std::move(load), std::nullopt})));
}

} // namespace DeferredIcon
