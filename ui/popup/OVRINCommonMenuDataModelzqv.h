#pragma once

// One item of the popup menu: title, optional icon at the left, optional avatar (a picture
// or its address) at the right, and the callback run when the item is chosen.

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class OVRINCommonMenuDataModelzqv {
public:
    using Ptr = std::shared_ptr<OVRINCommonMenuDataModelzqv>;

    static Ptr modelWithTitle(const QString& title, const QImage& image, std::function<void()> block) {
        auto model = std::make_shared<OVRINCommonMenuDataModelzqv>();
        model->title = title;
        model->image = image;
        model->block = std::move(block);
        return model;
    }

    QString title;
    QImage image;
    QImage avatar;
    // Loaded when avatar is null.
    QString avatarUrl;
    std::function<void()> block;
};
