#pragma once

#include "docview/view/dialogs/ImageSizeResDlg.h"
#include "perform/poster/PosterOrder.h"

class QCheckBox;

/// Asks for a poster's size, resolution, antialiasing and file, or for a paused poster to resume. It
/// remembers the values that were accepted. UI thread only.
class CPosterDlg : public CImageSizeResDlg {
    Q_OBJECT

public:
    /// `folder` is where its choosers start, and follows them.
    CPosterDlg(const CSnapshot& snapshot, QString& folder, QWidget* parent);

    // Once it is accepted.
    const PosterOrder& GetOrder() const { return m_order; }
    bool IsQueued() const { return m_queued; }

    void accept() override;

private:
    void OnResume();
    void WriteSettings() const;

    QString& m_folder;
    PosterOrder m_order;
    bool m_queued = false;
    QLineEdit* m_antialias;
    QCheckBox* m_queue;
};
