#pragma once

// The rows of the bottom action sheet. The row's class picks its look: a plain text row,
// a row with a switch, a check-mark row of a single-choice list, or a row with an icon.
// The sheet never changes a model (it neither flips `on` nor `selected`).

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class OVRINBottomSheetModelzqv {
public:
    using Ptr = std::shared_ptr<OVRINBottomSheetModelzqv>;
    virtual ~OVRINBottomSheetModelzqv() = default;

    static Ptr modelWithTitle(const QString& title, std::function<void()> selectBlock) {
        auto model = std::make_shared<OVRINBottomSheetModelzqv>();
        model->title = title;
        model->selectBlock = std::move(selectBlock);
        return model;
    }

    QString title;
    // Runs after the sheet has closed.
    std::function<void()> selectBlock;
};

class OVRINBottomSheetSwitchModelzqv : public OVRINBottomSheetModelzqv {
public:
    static std::shared_ptr<OVRINBottomSheetSwitchModelzqv> modelWithTitle(const QString& title, bool on,
                                                                          std::function<void(bool)> block) {
        auto model = std::make_shared<OVRINBottomSheetSwitchModelzqv>();
        model->title = title;
        model->on = on;
        model->switchChangeBlock = std::move(block);
        return model;
    }

    // The switch's initial state.
    bool on = false;
    // Gets the switch's new state on each toggle.
    std::function<void(bool)> switchChangeBlock;
};

class OVRINBottomSheetSelectModelzqv : public OVRINBottomSheetModelzqv {
public:
    static std::shared_ptr<OVRINBottomSheetSelectModelzqv> modelWithTitle(const QString& title, bool selected,
                                                                          std::function<void()> block) {
        auto model = std::make_shared<OVRINBottomSheetSelectModelzqv>();
        model->title = title;
        model->selected = selected;
        model->selectBlock = std::move(block);
        return model;
    }

    bool selected = false;
};

class OVRINBottomSheetImageModelzqv : public OVRINBottomSheetModelzqv {
public:
    static std::shared_ptr<OVRINBottomSheetImageModelzqv> modelWithTitle(const QString& title, const QImage& image,
                                                                         std::function<void()> selectBlock) {
        auto model = std::make_shared<OVRINBottomSheetImageModelzqv>();
        model->title = title;
        model->image = image;
        model->selectBlock = std::move(selectBlock);
        return model;
    }

    QImage image;
    // Invalid for the theme's title colour.
    QColor textColor;
};
