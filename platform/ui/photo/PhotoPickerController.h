#pragma once

#include "platform/ui/controller/NavigationController.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

struct PhotoPickerOptions {
    int maximumSelection = 1;
    // With one picture to choose: a square crop editor opens on it before it is handed
    // back (profile pictures).
    bool editsAfterChoosing = false;
};

// The photo picker: the pictures of the photo library (the user's pictures folder) in
// a grid, and a "Browse" tile that opens the desktop's file dialog for pictures kept
// elsewhere. Presented over a screen; choosing hands the pictures back, in the order
// they were chosen, after the picker has gone. Cancelling hands back nothing.
class PhotoPickerController : public NavigationController {
    Q_OBJECT
public:
    using Completion = std::function<void(const QList<QImage>& images)>;
    // Opens a file dialog over the parent for one or several files and hands back the
    // chosen paths (none when cancelled).
    using FileChooser = std::function<void(QWidget* parent, bool multiple, std::function<void(const QStringList&)> done)>;

    PhotoPickerController(const PhotoPickerOptions& options, Completion completion);

    const PhotoPickerOptions& options() const { return m_options; }

    // The pictures at the paths, as chosen in the grid or the file dialog: edited first
    // when the options ask for it, then handed back.
    void choosePaths(const QStringList& paths);
    // Dismisses the picker, then hands back the pictures.
    void finish(const QList<QImage>& images);
    // Dismisses the picker; nothing is handed back.
    void cancel();
    // Opens the file dialog (or the chooser set in its place).
    void browseFiles();

    // Replaces the desktop's file dialog (tests); an empty chooser brings it back.
    static void setFileChooser(FileChooser chooser);

private:
    PhotoPickerOptions m_options;
    Completion m_completion;
    bool m_done = false;
};

} // namespace platform
