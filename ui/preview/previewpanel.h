#pragma once

#include "previewloader.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;

namespace vantori {

class FrameBox;
class PreviewBox;
class PreviewStage;

// What the "Preview" frame shows: the picture of the file asked for,
// centred in the frame, with its zoom, background and cut mark. Pictures
// are decoded off the window's thread, one at a time: a request made while
// one decodes waits for it and replaces any request still waiting, and only
// the newest request's picture or message is ever shown. Until it is ready
// the frame keeps what it showed; past kLoadingNoteDelayMs it says that it
// is loading instead, so that an old picture never stands for a new
// selection. A file that cannot be shown leaves the frame empty but for a
// note in its middle saying why.
class PreviewPanel : public QObject
{
    Q_OBJECT

public:
    using Decoder = std::function<PreviewImage(const QString &path)>;

    static constexpr int kLoadingNoteDelayMs = 100;

    // Works on the frame and the box the window made and placed; adds the
    // background and zoom choices to the frame's context menu.
    PreviewPanel(FrameBox *frame, PreviewBox *box, QObject *parent = nullptr);
    // Waits for the decode under way; its picture is dropped.
    ~PreviewPanel() override;
    PreviewPanel(const PreviewPanel &) = delete;
    PreviewPanel &operator=(const PreviewPanel &) = delete;

    // Decodes with `decoder` instead of LoadPreviewImage; for tests that
    // hold a decode back. Called on any thread the decodes run on.
    void setDecoder(Decoder decoder);

    // Shows the picture at `path` once decoded. `installed`: it is the
    // crosshair in the base folder, and the caption says so until the next
    // picture is shown. `named`: the file was asked for by name rather
    // than reached by browsing (see failed()).
    void show(const QString &path, bool installed = false, bool named = true);
    // As show(), but when `digest` (ContentDigest::text() of what `path`
    // holds now) is that of the bytes the picture on screen was decoded
    // from, and no other picture is coming, that picture is kept, under
    // the caption for `path`, and not decoded again.
    void showKnown(const QString &path, const QString &digest, bool installed = false, bool named = true);
    // Shows nothing, and forgets any picture still coming.
    void clear();
    // Shows no picture but `note` in the middle of the frame.
    void showNote(const QString &note);
    // Places the box in the middle of the frame, in twips.
    void CentrePreview();

    bool isLoading() const { return !m_decoding.isEmpty(); }
    bool isLoadingNoteShown() const;
    PreviewStage *stage() const { return m_stage; }

signals:
    // The picture of `path` is on screen.
    void shown(const QString &path);
    // The newest request could not be shown: `message` says why, naming
    // the file; the frame shows no picture but says it too. `named`: as
    // given to show(); a file asked for by name wants telling in a box,
    // one browsed past does not.
    void failed(const QString &message, bool named);

private:
    struct Request
    {
        QString path;
        bool installed = false;
        bool named = true;
    };

    void start(const Request &request);
    void decoded();
    void present(const Request &request, PreviewImage preview);
    void showLoadingNote();
    void placeLoadingNote();
    void hideLoadingNote();

    FrameBox *m_frame;
    PreviewBox *m_box;
    PreviewStage *m_stage;
    QLabel *m_loadingNote;
    QTimer m_noteDelay;
    Decoder m_decoder;
    // Through a pointer, so that the picture can be moved out of the
    // future's own copy: a second reference would make the pixmap copy it.
    QFutureWatcher<std::shared_ptr<PreviewImage>> m_watcher;
    QString m_decoding;    // the path being decoded; empty when none
    Request m_running;     // what the decode under way was asked for
    Request m_next;        // asked for while it runs; path empty for none
    bool m_wanted = false; // whether the decode under way is still wanted
    QString m_shownDigest; // of the bytes of the picture on screen; empty for none or unknown
};

} // namespace vantori
