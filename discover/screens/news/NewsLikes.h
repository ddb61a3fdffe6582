#pragma once

// How the analysis and news rows like an item: the request goes out once per item at a
// time, and only once the server took it does the item follow (its flag and count) and
// the row flip its button. A refusal shows the server's message and changes nothing.

#include "home/core/service/OVRINHomeNetServicezqv.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {
class Button;
}

namespace news_likes {

// The items whose like is on its way, shared with the requests.
using InFlight = std::shared_ptr<QSet<qint64>>;

// Flips the like button and moves its count by one, then lays out its image and title.
void flipLikeButton(platform::Button* button, double spacing);

// A row's tap on its like button: asks the row's like block and flips the button once the
// server took the like, unless the row is gone or shows another item by then.
using RowLikeBlock = std::function<void(std::function<void(bool)> confirmation)>;
void askRowLike(QWidget* row, const RowLikeBlock& block, std::function<bool()> stillShown, platform::Button* button,
                double spacing);

// Likes the item (or takes the like back when it is liked); `type` is "NEWS" or "ANALYSIS".
// The HUD shows on the view while the request runs, when there is one.
template <class Model>
void send(const InFlight& inFlight, const std::shared_ptr<Model>& model, const QString& type, QWidget* hudView,
          std::function<void(bool)> confirmation) {
    if (!model || inFlight->contains(model->id))
        return;
    inFlight->insert(model->id);
    const bool flag = !model->supportFlag;
    QPointer<QWidget> hud = hudView;
    if (hud)
        showHUDLoading(hud);
    OVRINHomeNetServicezqv::ovrin_socialSupportWithSupportId(
        model->id, flag, type,
        [inFlight, hud, model, flag, confirmation = std::move(confirmation)](const OVRINResponseResultzqv& result) {
            inFlight->remove(model->id);
            if (hud)
                dismissHUDLoading(hud);
            if (!result.isSuccess()) {
                if (!result.responseMessage.isEmpty())
                    UIViewHud::showHUDMessage(result.responseMessage);
                return;
            }
            // The item follows the like, so the next tap sends the other flag.
            if (model->supportFlag != flag) {
                model->supportFlag = flag;
                model->support += flag ? 1 : -1;
            }
            if (confirmation)
                confirmation(true);
        });
}

} // namespace news_likes
