#pragma once

// The chips of the feed's filter bar: a sort chip (the caption centred) and the
// instrument chip (the caption and an arrow that points up while it is selected).

#include "genius/core/model/OVRINGeniusFilterModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QSizeF>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINGeniusFilterCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    // The caption's width in 13 pt medium + 17 (+ 16 for the arrow), 20 high.
    static QSizeF ovrin_itemSizeWithModel(const OVRINGeniusFilterModelzqv& model);

    const OVRINGeniusFilterModelzqv& model() const { return m_model; }
    virtual void setModel(const OVRINGeniusFilterModelzqv& model);
    platform::Label* textL() const { return m_textL; }

protected:
    void ovrin_onInitViews() override;

    OVRINGeniusFilterModelzqv m_model;
    platform::Label* m_textL = nullptr;
};

class OVRINGeniusFilterArrowCellzqv : public OVRINGeniusFilterCellzqv {
    Q_OBJECT
public:
    using OVRINGeniusFilterCellzqv::OVRINGeniusFilterCellzqv;

    void setModel(const OVRINGeniusFilterModelzqv& model) override;
    platform::ImageView* arrow() const { return m_arrow; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_arrow = nullptr;
};
