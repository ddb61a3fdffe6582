#pragma once

#include <QPointer>
#include <QString>

class OVRINLabelzqv;
namespace platform {
class View;
}

// The header of the identity form and of the checklist: a title, a subtitle, the identity
// bonus pill and the identity picture, on the light background, sized to its content at
// the width.
namespace kyc_header {

struct KycHeader {
    platform::View* view = nullptr;
    QPointer<OVRINLabelzqv> pill;
};

// With a rejection, its words under the subtitle, in the error colour.
KycHeader makeKycHeader(const QString& titleKey, const QString& subtitleKey, int width, const QString& rejection = {});

// The pill's text: "<Home_Authorization> +$<bonus><separator><Ranking_Bonus>", the bonus of
// the welcome-bonus information or "10" while there is none.
QString bonusPillText(const QString& separator);

} // namespace kyc_header
