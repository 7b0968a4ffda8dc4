// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace nibble {

// Whether a screen reader runs on the desktop: AT-SPI's ScreenReaderEnabled,
// which the desktop sets while its screen reader is on, read from the
// accessibility bus's launcher and followed as it changes. Qt's bridge to
// AT-SPI is on whenever the desktop's accessibility is, with or without a
// reader, so it alone says nothing about whether anyone hears the news.
class ScreenReaderStatus : public QObject {
    Q_OBJECT

public:
    explicit ScreenReaderStatus(QObject* parent = nullptr);

    bool Running() const { return running_; }

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    bool running_ = false;
};

}  // namespace nibble
