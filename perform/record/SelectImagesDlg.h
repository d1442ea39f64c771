#pragma once

#include "controls/dialogs/PersistDlg.h"

#include <vector>

class CSnapshot;
class CThumbList;

/// Lets the user pick one or more snapshots by their thumbnails. UI thread only.
class CSelectImagesDlg : public CPersistDlg {
    Q_OBJECT

public:
    CSelectImagesDlg(const std::vector<CSnapshot>& images, QSize thumbSize, const QString& caption,
                     const QString& placementName, QWidget* parent = nullptr);

    std::vector<int> GetSelection() const;  ///< Ascending.

    void accept() override;

private:
    CThumbList* m_list;
};
