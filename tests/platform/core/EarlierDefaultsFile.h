#pragma once

#include "platform/core/AppPaths.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

// Leaves in the data folder a defaults file as an earlier run or build left it, every value
// in it, written by a settings object of another file so that nothing of it is in this
// process's memory under the store's name.
inline void leaveEarlierDefaultsFile(const QVariantMap& values) {
    QTemporaryDir scratch;
    const QString written = scratch.filePath(QStringLiteral("earlier.ini"));
    {
        QSettings earlier(written, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            earlier.setValue(it.key(), it.value());
    }
    ASSERT_TRUE(QFile::copy(written, platform::AppPaths::dataDir() + QStringLiteral("/defaults.ini")));
}
