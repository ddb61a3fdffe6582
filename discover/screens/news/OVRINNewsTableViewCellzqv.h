#pragma once

#include "discover/core/articles/OVRINNewsModelzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}

// A news row without a picture: the headline, the time, the like button with its count and
// the views. A like callback gets a confirmation to call once the like is taken: the row
// then flips its button and moves its count by one (when it still shows that article).
class OVRINNewsTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using Confirmation = std::function<void(bool taken)>;
    using LikeBlock = std::function<void(Confirmation confirmation)>;

    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 112; }

    virtual void setModel(const OVRINNewsModelPtr& model);
    const OVRINNewsModelPtr& model() const { return m_model; }
    void setLikeBlock(LikeBlock block) { m_likeBlock = std::move(block); }
    void likeTapped();

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* timeL() const { return m_timeL; }
    platform::Button* likeB() const { return m_likeB; }
    platform::Button* seeB() const { return m_seeB; }
    platform::View* line() const { return m_line; }

protected:
    void ovrin_onInitViews() override;

    platform::Label* m_titleL = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Button* m_likeB = nullptr;
    platform::Button* m_seeB = nullptr;
    platform::View* m_line = nullptr;
    OVRINDateFormatterzqv m_formatter;
    OVRINNewsModelPtr m_model;

private:
    LikeBlock m_likeBlock;
};

// A news row with a small picture at the right.
class OVRINNewsImageTableViewCellzqv : public OVRINNewsTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINNewsTableViewCellzqv::OVRINNewsTableViewCellzqv;

    void setModel(const OVRINNewsModelPtr& model) override;
    platform::ImageView* coverImageView() const { return m_coverImageView; }
    // The address of the picture shown (the thumbnail; the wide picture in the big row).
    QString pictureAddress() const { return m_pictureAddress; }

protected:
    void ovrin_onInitViews() override;
    virtual void handleImage();

    platform::ImageView* m_coverImageView = nullptr;
    QString m_pictureAddress;
};

// The first row of the list when its article has a picture: the wide picture on top, the
// headline on one line below it.
class OVRINNewsBigImageTableViewCellzqv : public OVRINNewsImageTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINNewsImageTableViewCellzqv::OVRINNewsImageTableViewCellzqv;
    static constexpr double rowHeight() { return 220; }

protected:
    void ovrin_onInitViews() override;
    void handleImage() override;
};
