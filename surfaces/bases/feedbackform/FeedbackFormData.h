#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QVariantMap>

#include <optional>

// What one page's feedback form is: its sections in their order with the space above each,
// its texts, what it sends besides the description, and its look. Texts are localisation
// keys.
struct FeedbackFormData {
    enum class Section {
        Description, // the title, and the required description
        Pictures,    // the title with its tip, and the picture slots
        Contact,     // the title with its tip, and the optional contact field
        ClosingTip,  // a closing text over the whole width
    };
    struct Place {
        Section section;
        int gapAbove; // from the form's top for the first section, else from the one above
    };

    QString pageTitleKey;
    QList<Place> sections;
    // Sent with the description, the contact and the pictures' addresses.
    QVariantMap extraParams;
    // The description's title says that it is required.
    bool descriptionMarkedRequired = false;
    QString closingTipKey;
    // The phrases marked "{{...}}" in the closing tip stand out in the accent colour, and the
    // tip has the form's line spacing; otherwise it is one plain justified text.
    bool closingTipMarksPhrases = false;

    // The look.
    double side = 0;                 // the form's margin on either side
    int titleFont = 0;               // the section titles, medium
    std::optional<int> titleHeight;  // none: as high as their text
    int titleToField = 0;            // from a title to its field or slots
    int titleToTip = 0;              // from a title's right edge to its tip
    int tipFont = 0;
    std::optional<int> tipHeight;    // none: as high as its text
    QColor faintColor;               // the tips and the placeholders
    QColor pictureTipMarkColor;      // the count in the pictures' tip
    QColor fieldBackground;
    int textFont = 0;
    int textHeight = 0;
    double textCorner = 0;
    QMarginsF textInsets;
    std::optional<int> picturesHeight; // none: as high as one picture
    int closingTipFont = 0;
    bool closingTipMedium = false;
    QColor closingTipColor;
    int submitGap = 0;               // from the last section to submit
    int bottomGap = 0;               // from submit to the form's bottom
    // Submit sits that far above the bottom safe-area edge; otherwise at least that far
    // above the form's bottom.
    bool submitOnSafeArea = false;
    int minHeight = 0;               // the form's least height
};
