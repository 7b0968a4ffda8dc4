// SPDX-License-Identifier: MIT
#include "qt/ScreenReaderStatus.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>

namespace nibble {

namespace {

// Tracks whether a screen reader is on. It reads the accessibility bus's ScreenReaderEnabled
// property once at construction, then follows PropertiesChanged signals for that property.
// running_ starts false and stays false until a valid answer or a change signal arrives.
constexpr char kService[] = "org.a11y.Bus";
constexpr char kPath[] = "/org/a11y/bus";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
constexpr char kStatus[] = "org.a11y.Status";
constexpr char kReader[] = "ScreenReaderEnabled";
// The window does not wait long on a desktop whose bus does not answer.
constexpr int kAnswerMs = 500;

}  // namespace

ScreenReaderStatus::ScreenReaderStatus(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus it neither subscribes nor asks, so Running stays false for the object's
    // whole life.
    if (!bus.isConnected()) return;
    bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kProperties),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    QDBusInterface properties(QLatin1String(kService), QLatin1String(kPath),
                              QLatin1String(kProperties), bus);
    properties.setTimeout(kAnswerMs);
    const QDBusReply<QDBusVariant> reply =
        properties.call(QStringLiteral("Get"), QLatin1String(kStatus), QLatin1String(kReader));
    // An error or a timeout after kAnswerMs gives an invalid reply, which leaves running_ false.
    if (reply.isValid()) running_ = reply.value().variant().toBool();
}

void ScreenReaderStatus::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                           const QStringList&) {
    // Signals for other interfaces on the same path are ignored. Within org.a11y.Status, only a
    // change that carries ScreenReaderEnabled updates the flag.
    if (interface != QLatin1String(kStatus)) return;
    const auto reader = changed.find(QLatin1String(kReader));
    if (reader != changed.end()) running_ = reader->toBool();
}

}  // namespace nibble
