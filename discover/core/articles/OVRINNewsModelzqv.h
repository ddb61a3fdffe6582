#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// One news article: its headline, publication time (ms), the addresses of its page and of
// its pictures (an empty thumbnail means no picture), likes and views, and whether the
// signed-in user liked it. The list rows share one object per article.
struct OVRINNewsModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    QString jumpURL;
    qint64 pageviews = 0;
    QString source;
    qint64 support = 0;
    bool supportFlag = false;
    QString thumbnail;
    QString bannerImg;
    double time = 0;
    QString title;

    OVRIN_MODEL(OVRINNewsModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(jumpURL), OVRIN_FIELD(pageviews), OVRIN_FIELD(source),
                OVRIN_FIELD(support), OVRIN_FIELD(supportFlag), OVRIN_FIELD(thumbnail), OVRIN_FIELD(bannerImg),
                OVRIN_FIELD(time), OVRIN_FIELD(title))

    bool u_hasPicture() const { return !thumbnail.isEmpty(); }
};

using OVRINNewsModelPtr = std::shared_ptr<OVRINNewsModelzqv>;
