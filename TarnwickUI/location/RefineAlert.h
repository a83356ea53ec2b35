// The question asked when a newly entered place lies close to a saved one: move the saved one
// here, save the place separately, or cancel. The owner keeps the pending item; the alert clears it.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

namespace RefineAlert {

// What the alert does for the item it was opened for; every answer, and closing it any other
// way, ends with `dismissed` (the owner drops its pending item there).
struct Answers {
    std::function<void()> refine;
    std::function<void()> saveSeparately;
    std::function<void()> dismissed;
};

// The distance as shown: whole metres, halves away from zero, plain digits; "—" when not a number.
QString metres(double distance);

QString title(const QString& existingName, const std::optional<QLocale>& locale);
QString message(const QString& existingName, double distance, const std::optional<QLocale>& locale);

// Opens the alert window-modally over `parent` without blocking and returns it (it deletes itself
// once closed).
QMessageBox* open(QWidget* parent, const QString& existingName, double distance, const std::optional<QLocale>& locale,
                  Answers answers);

// The same for an owner's item type: the name, distance and answers are taken from `item`.
template<typename T>
QMessageBox* open(QWidget* parent, const T& item, const std::optional<QLocale>& locale,
                  const std::function<QString(const T&)>& existingName, const std::function<double(const T&)>& distance,
                  const std::function<void(const T&)>& refine, const std::function<void(const T&)>& saveSeparately,
                  std::function<void()> clearItem)
{
    return open(parent, existingName(item), distance(item), locale,
                Answers{[refine, item] { refine(item); }, [saveSeparately, item] { saveSeparately(item); },
                        std::move(clearItem)});
}

} // namespace RefineAlert
