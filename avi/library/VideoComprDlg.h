#pragma once

#include "avi/library/ComprList.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;
class QSpinBox;

/// The "Video Compression" dialog. The library shares nothing with its host but Qt, so the dialog opens its
/// own message boxes. UI thread only.
class CVideoComprDlg : public QDialog {
    Q_OBJECT

public:
    /// Starts from `state`, and replaces it on OK.
    CVideoComprDlg(CComprList& list, CVideoComprState& state, QWidget* parent);

    /// The graph in which OK tries the chosen compressor. Call it before the dialog is shown.
    void AttachGraph(CFilterGraph& graph, IFilter& mux) { m_list.Attach(graph, mux); }

    void accept() override;

private:
    struct Setting;
    struct SettingRow {
        const Setting* setting;
        QLabel* label;
        QSpinBox* edit;
        QLabel* unit;
    };

    void AddQualityRow(QGridLayout& grid);
    void AddSettingRows(QGridLayout& grid);
    void UpdateCtrls();
    void OnQualityMoved(int position);
    void Configure();
    void About();
    /// Why the codec cannot write what the settings ask for; empty when it can.
    QString DescribeUnmetSettings() const;
    void Warn(const QString& text);

    CComprList& m_list;
    CVideoComprState& m_state;
    QComboBox* m_compressor;
    QLabel* m_qualityLabel;
    QSlider* m_quality;
    QLabel* m_qualityText;
    std::vector<SettingRow> m_rows;
    QPushButton* m_configure;
    QPushButton* m_about;
};
