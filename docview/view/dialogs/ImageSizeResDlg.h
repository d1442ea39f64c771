#pragma once

#include "docview/view/dialogs/ImageSizeResInfo.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFormLayout;
class QLineEdit;

/// Asks for an image's size, in pixels or on paper, and its resolution. A subclass sets its own title, adds
/// rows to the form, and overrides accept() to check them after ReadInfo. UI thread only.
class CImageSizeResDlg : public QDialog {
    Q_OBJECT

public:
    /// The record's units must be valid; its pixel size is worked out here.
    explicit CImageSizeResDlg(const tagIMAGE_SIZE_RES_INFO& info, QWidget* parent = nullptr);

    /// What it was given, until it is accepted; from then on both pixel sizes are at least 2.
    const tagIMAGE_SIZE_RES_INFO& GetInfo() const { return m_info; }

    void accept() override;

protected:
    QFormLayout& GetForm() const { return *m_form; }
    /// What the controls say, if that is an image that can be made. Nothing after a message.
    std::optional<tagIMAGE_SIZE_RES_INFO> ReadInfo() const;

private:
    struct Row {
        QLineEdit* edit = nullptr;
        QComboBox* unit = nullptr;
    };

    Row AddRow(const QString& name, const QString& label, const QStringList& units);
    std::optional<tagIMAGE_SIZE_RES_INFO> ReadEdits() const;
    bool ReadEdit(QLineEdit& edit, float& value, bool isPixels) const;
    void OnUnitChosen();
    void ShowInfo();
    void ShowUnits();

    tagIMAGE_SIZE_RES_INFO m_info;
    tagIMAGE_SIZE_RES_INFO m_shown;  ///< What the controls were last filled from.
    QFormLayout* m_form;
    Row m_width;
    Row m_height;
    Row m_resolution;
};
