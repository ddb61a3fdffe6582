#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A category item (a filter of the tracking lists, a news category): its code and name.
// Answers name them "code" and "name", some "categoryCode" and "categoryName"; both are
// read, the short keys first.
struct OVRINCategoryModelzqv : OVRINBaseModelzqv {
    QString categoryCode;
    QString categoryName;

    OVRIN_MODEL(OVRINCategoryModelzqv, OVRIN_FIELD_KEY(categoryCode, "code"), OVRIN_FIELD_KEY(categoryName, "name"))

    void didReadJson(const QJsonObject& object) {
        if (categoryCode.isNull())
            platform::readJsonValue(categoryCode, object.value(QStringLiteral("categoryCode")));
        if (categoryName.isNull())
            platform::readJsonValue(categoryName, object.value(QStringLiteral("categoryName")));
    }
};
