#pragma once

// A row of the watched geniuses: avatar, nickname with the genius badge, the weekly rate,
// and the watch or the watched button (whichever matches the item). A tap on a button
// changes the item's flag at once and reports the new state to the host, which asks the
// server and redraws the row.

#include "genius/core/model/OVRINGeniusFocusListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINGeniusMyFocusedCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusMyFocusedCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 54; }

    // The item is the host's: the row changes its watch flag.
    const std::shared_ptr<OVRINGeniusFocusListModelzqv>& model() const { return m_model; }
    void setModel(const std::shared_ptr<OVRINGeniusFocusListModelzqv>& model);

    // The new watch state and the genius's id; a tap without it does nothing.
    std::function<void(bool followFlag, const QString& masterId)> followBlock;

    platform::ImageView* avatar() const { return m_avatar; }
    platform::Label* nicknameLabel() const { return m_nickname; }
    platform::ImageView* badge() const { return m_badge; }
    platform::Label* rateLabel() const { return m_rate; }
    platform::Button* watchButton() const { return m_watch; }
    platform::Button* watchedButton() const { return m_watched; }

protected:
    void ovrin_onInitViews() override;

private:
    void tapped(bool followFlag);

    std::shared_ptr<OVRINGeniusFocusListModelzqv> m_model;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_nickname = nullptr;
    platform::ImageView* m_badge = nullptr;
    platform::Label* m_rate = nullptr;
    platform::Button* m_watch = nullptr;
    platform::Button* m_watched = nullptr;
};
